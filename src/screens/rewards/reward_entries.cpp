/*
 * Turns a reward id into a flat list of entry ids with amounts, and draws one such entry as a
 * cell. The table kNotItems joins the two halves: EntriesOf writes its negative ids for the
 * amounts that are not items, and KindOf reads them back when the widget picks a plain image or an
 * item grid. The order of its rows is also the order in which those entries follow the items.
 */
#include "screens/rewards/reward_entries.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/widgets/widget.h"
#include "player/activity.h"
#include "player/reward.h"
#include "screens/common/item_grid.h"

namespace tormelix::REWARD_ENTRIES {
namespace {

struct NotItemEntry {
  REWARD::Tag tag;
  int id;
  const char* iconName;  // Of the row of `RewardIcon`.
};

constexpr NotItemEntry kNotItems[] = {{REWARD::EXP_REWARD_TAG, EXP_ID, "经验"},
                                      {REWARD::GAS_REWARD_TAG, GOLD_ID, "燃气"},
                                      {REWARD::CASH_REWARD_TAG, MONEY_ID, "晶石"},
                                      {REWARD::ENERGY_REWARD_TAG, ENERGY_ID, "动力"}};

std::optional<std::string> pictureOf(int entryId, bool currencyItemsAsPictures) {
  if (const REWARD::Tag kind = KindOf(entryId); kind != REWARD::ITEM_REWARD_TAG) {
    // The search cannot miss: KindOf takes any tag other than ITEM_REWARD_TAG from this same
    // table.
    return ACTIVITY::getRewardIconPathInfo(std::ranges::find(kNotItems, kind, &NotItemEntry::tag)->iconName);
  }
  if (!currencyItemsAsPictures) return std::nullopt;
  // An item without an icon row falls through to no picture and so becomes an item cell.
  for (const auto& [key, row] : ACTIVITY::getAllRewardIconInfo()) {
    if (row.ItemID == entryId) return row.Icon;
  }
  return std::nullopt;
}

}  // namespace

// An id of -2 gives GAS_REWARD_TAG. Any id that the table lacks counts as an item.
REWARD::Tag KindOf(int entryId) {
  const auto* notItem = std::ranges::find(kNotItems, entryId, &NotItemEntry::id);
  return notItem == std::end(kNotItems) ? REWARD::ITEM_REWARD_TAG : notItem->tag;
}

ItemPairList EntriesOf(std::string_view rewardId) {
  ItemPairList entries;
  const RewardAmounts none;
  const std::vector<int>* items = REWARD::GetItemListByRewardId(rewardId);
  const RewardAmounts* counts = REWARD::GetItemNumberListByRewardId(rewardId);
  for (const int typeId : items ? *items : std::vector<int>())
    entries.emplace_back(typeId, (counts ? *counts : none).Of(typeId));
  const RewardAmounts* amounts = REWARD::GetNotItemNumberListByRewardId(rewardId);
  for (const NotItemEntry& notItem : kNotItems) {
    // The amounts are keyed by type id, so the tag is translated first. A kind that the reward
    // does not list is left out, and one that it lists is stored under the table's negative id.
    const std::optional<int> typeId = REWARD::GetNotItemTypeIdByTag(notItem.tag);
    if (amounts && typeId && amounts->contains(*typeId)) entries.emplace_back(notItem.id, amounts->Of(*typeId));
  }
  return entries;
}

clsDailyTaskRewardItemWidget::clsDailyTaskRewardItemWidget(std::pair<int, int> entry, CellTags tags)
    : clsUIBase({.jsonPath = "publish/ui_task_reward_item.json"}), entry_(entry), tags_(tags) {}

void clsDailyTaskRewardItemWidget::Init() {
  clsUIBase::Init();
  const auto [id, amount] = entry_;
  SetLabelText("desc", "{}", amount);
  engine::Node& area = Child("item");
  if (const std::optional<std::string> picture = pictureOf(id, tags_.currencyItemsAsPictures)) {
    const auto image = GetDirector().Make<engine::Image>(*picture);
    image->SetAnchor({0, 0});
    image->SetPosition({0, 0});
    image->SetSize(area.GetSize());
    area.AddChild(image, 10, tags_.picture);
    // A cell holds either the picture or the item grid, so just one of the two tags is used.
    return;
  }
  auto cell = ITEM_WINDOW::GridInfoOf(id);
  cell.width = area.GetSize().width;
  cell.height = area.GetSize().height;
  AddChildByPath("item", New<ITEM_WINDOW::clsItemGrid>(std::move(cell)), 0, tags_.itemCell);
}

}  // namespace tormelix::REWARD_ENTRIES
