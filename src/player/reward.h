// What a reward shows, for the screens. Nothing here grants anything: the server does.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "content/tables/reward_table.h"

namespace tormelix::REWARD {

inline constexpr std::string_view AUTOCODE_DIR = RewardFamily::kFolder;

// The kinds of reward cell. All but `Item` are amounts that lie in no bag.
enum class Tag {
  ITEM_REWARD_TAG = 1,
  EXP_REWARD_TAG = 2,
  GAS_REWARD_TAG = 3,
  CASH_REWARD_TAG = 4,
  ENERGY_REWARD_TAG = 5
};

using Tag::CASH_REWARD_TAG;
using Tag::ENERGY_REWARD_TAG;
using Tag::EXP_REWARD_TAG;
using Tag::GAS_REWARD_TAG;
using Tag::ITEM_REWARD_TAG;

struct NotItem {
  Tag tag;
  int typeId;                 // Its key in a reward's `NotItemNumMap`.
  std::optional<int> itemId;  // The item that stands for it in an item cell.
};

// In the order in which screens show them.
inline constexpr NotItem kNotItems[] = {{EXP_REWARD_TAG, kNotItemExp, std::nullopt},
                                        {GAS_REWARD_TAG, kNotItemGas, 1007},
                                        {CASH_REWARD_TAG, kNotItemCash, 1006},
                                        {ENERGY_REWARD_TAG, kNotItemEnergy, 1008}};

// Null when the reward lacks the field, and for an id without a definition, which is logged as an error.
const std::vector<int>* GetItemListByRewardId(std::string_view rewardId);
const RewardAmounts* GetItemNumberListByRewardId(std::string_view rewardId);
const std::vector<int>* GetNotItemListByRewardId(std::string_view rewardId);
const RewardAmounts* GetNotItemNumberListByRewardId(std::string_view rewardId);

std::optional<int> GetNotItemTypeIdByTag(Tag tag);
std::optional<Tag> GetNotItemTagByTypeId(int notItemTypeId);
std::optional<int> GetNotItemIdByTag(Tag tag);

}  // namespace tormelix::REWARD
