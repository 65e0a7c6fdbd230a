// A reward as the task rows and the reward boxes show it: its items, then experience, gas, spar and energy, each a
// cell of a picture and an amount.
#pragma once

#include <string_view>
#include <vector>

#include "player/reward.h"
#include "screens/common/item_float_desc_widget.h"
#include "ui/ui_base.h"

namespace tormelix::REWARD_ENTRIES {

// The ids of the entries that are not items; any id above 0 is an item type id.
inline constexpr int EXP_ID = -1;
inline constexpr int GOLD_ID = -2;
inline constexpr int MONEY_ID = -3;
inline constexpr int ENERGY_ID = -4;

// The kind of cell that an entry id makes.
REWARD::Tag KindOf(int entryId);

// In the order of the reward's definition: items, then the other four. A missing list counts as empty.
ItemPairList EntriesOf(std::string_view rewardId);

// Each screen tags the two kinds of picture in its cells with numbers of its own.
struct CellTags {
  int picture = 0;
  int itemCell = 0;
  // Items that stand for a currency or experience show the picture of the currency instead of an item cell.
  bool currencyItemsAsPictures = false;
};

// One entry, layout "publish/ui_task_reward_item.json": its picture in "item", its amount in "desc".
class clsDailyTaskRewardItemWidget : public UI_BASE::clsUIBase {
 public:
  clsDailyTaskRewardItemWidget(std::pair<int, int> entry, CellTags tags);

 private:
  void Init() override;

  std::pair<int, int> entry_;
  CellTags tags_;
};

}  // namespace tormelix::REWARD_ENTRIES
