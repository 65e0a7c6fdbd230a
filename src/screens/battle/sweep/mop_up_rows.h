// The rows of a sweep's results: one for each run, and one for the extra rewards.
#pragma once

#include <vector>

#include "content/requirement.h"
#include "ui/ui_base.h"

namespace tormelix {

namespace ITEM_FLOAT_DESC_WIDGET {
class clsItemGridWidget;
}

// What one run gave.
struct SweepRewardMap {
  ItemCounts ItemMap = {};
  double Exp = 0;  // With its share of the player's experience, which may be a fraction.
  int64_t Money = 0;
};

class SweepRow : public UI_BASE::clsUIBase {
 public:
  double GetExp() const { return reward_.Exp; }
  int64_t GetMoney() const { return reward_.Money; }
  const ItemCounts& GetItemMap() const { return reward_.ItemMap; }
  // Its items pop in.
  void PlayAct();

 protected:
  SweepRow(std::string jsonPath, SweepRewardMap reward);

  // Answers how high they are together.
  double AddItemRows();

 private:
  SweepRewardMap reward_;
  std::vector<std::shared_ptr<ITEM_FLOAT_DESC_WIDGET::clsItemGridWidget>> itemRows_;
};

namespace MOP_UP_REWARD_PANEL {

class clsWidget : public SweepRow {
 public:
  clsWidget(int mopIdx, SweepRewardMap reward);

 private:
  void Init() override;

  int mopIdx_;
};

// Runs count from 1.
std::shared_ptr<clsWidget> Create(int mopUpIdx, double exp, int64_t money, ItemCounts itemMap);

}  // namespace MOP_UP_REWARD_PANEL

namespace MOP_UP_EX_REWARD_PANEL {

// It is as high as its items need.
class clsWidget : public SweepRow {
 public:
  explicit clsWidget(ItemCounts itemMap);

 private:
  void Init() override;
};

std::shared_ptr<clsWidget> Create(ItemCounts itemMap);

}  // namespace MOP_UP_EX_REWARD_PANEL
}  // namespace tormelix
