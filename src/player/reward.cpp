/*
 * Answers screens' questions about a reward's contents. The four list getters share one path: find
 * the definition, then point at one of its optional fields, with null for either one missing. The
 * tag getters search the small fixed table of non-item kinds instead, by whichever column they are
 * given.
 */
#include "player/reward.h"

#include <algorithm>

#include "core/import.h"
#include "core/log.h"
#include "core/traceback.h"

namespace tormelix::REWARD {
namespace {

// A screen that names a missing or broken reward still opens, without that reward's cells.
const RewardConfig* configOf(std::string_view rewardId) {
  // An unknown id is raised as an error here too, so that it is logged the same way as a
  // definition that fails with one.
  try {
    const RewardConfig* config = FindReward(GetTables(), rewardId);
    if (!config) Fail(fmt::format("there is no reward \"{}\"", rewardId));
    return config;
  } catch (const Error& error) {
    GPerrorf("ERROR!!!\n{}\n{}", error.what(), GSafeExcept(error));
    return nullptr;
  }
}

template <class Field>
const Field* fieldOf(std::string_view rewardId, std::optional<Field> RewardConfig::*field) {
  const RewardConfig* config = configOf(rewardId);
  // The result points into the definition itself and is no copy.
  return config && config->*field ? &*(config->*field) : nullptr;
}

template <class Key>
const NotItem* findNotItem(Key NotItem::*column, Key key) {
  const NotItem* found = std::ranges::find(kNotItems, key, column);
  return found == std::end(kNotItems) ? nullptr : found;
}

}  // namespace

const std::vector<int>* GetItemListByRewardId(std::string_view rewardId) {
  return fieldOf(rewardId, &RewardConfig::DesList);
}

const RewardAmounts* GetItemNumberListByRewardId(std::string_view rewardId) {
  return fieldOf(rewardId, &RewardConfig::NumberMap);
}

const std::vector<int>* GetNotItemListByRewardId(std::string_view rewardId) {
  return fieldOf(rewardId, &RewardConfig::NotItemDescList);
}

const RewardAmounts* GetNotItemNumberListByRewardId(std::string_view rewardId) {
  return fieldOf(rewardId, &RewardConfig::NotItemNumMap);
}

// ITEM_REWARD_TAG has no row in the table, so it gives none.
std::optional<int> GetNotItemTypeIdByTag(Tag tag) {
  const NotItem* kind = findNotItem(&NotItem::tag, tag);
  return kind ? std::optional(kind->typeId) : std::nullopt;
}

std::optional<Tag> GetNotItemTagByTypeId(int notItemTypeId) {
  const NotItem* kind = findNotItem(&NotItem::typeId, notItemTypeId);
  return kind ? std::optional(kind->tag) : std::nullopt;
}

// None has two causes: EXP_REWARD_TAG has a row without an item, and ITEM_REWARD_TAG has no row.
// GAS_REWARD_TAG gives 1007.
std::optional<int> GetNotItemIdByTag(Tag tag) {
  const NotItem* kind = findNotItem(&NotItem::tag, tag);
  return kind ? kind->itemId : std::nullopt;
}

}  // namespace tormelix::REWARD
