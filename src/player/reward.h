// What a reward shows, for the screens. Nothing here grants anything: the server does.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "content/tables/reward_table.h"

namespace tormelix::REWARD {

inline constexpr std::string_view AUTOCODE_DIR = RewardFamily::kFolder;

// The kinds of reward cell. All but `Item` are amounts that lie in no bag.
enum class Tag { Item = 1, Exp = 2, Gas = 3, Cash = 4, Energy = 5 };

inline constexpr Tag ITEM_REWARD_TAG = Tag::Item;
inline constexpr Tag EXP_REWARD_TAG = Tag::Exp;
inline constexpr Tag GAS_REWARD_TAG = Tag::Gas;
inline constexpr Tag CASH_REWARD_TAG = Tag::Cash;
inline constexpr Tag ENERGY_REWARD_TAG = Tag::Energy;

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
