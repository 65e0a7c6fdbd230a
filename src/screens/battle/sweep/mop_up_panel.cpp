// The results from which the player can sweep again: its buttons, and its totals.
#include <cmath>

#include "player/chart_task.h"
#include "player/server_data.h"
#include "player/user.h"
#include "screens/battle/sweep/ace_buy_time.h"
#include "screens/battle/sweep/mop_up_result_window.h"
#include "screens/battle/sweep/mop_up_window.h"
#include "screens/battle/sweep/sweep_costs.h"

namespace tormelix::MOP_UP_RESULT_WINDOW {
namespace {

using msg::chart_task::MopUpType;
using msg::chart_task::SendMopUp;

// A row that waits for its turn is dimmed, not hidden, so the list keeps its full length during
// the reveal.
constexpr int kConcealedOpacity = 60;
constexpr engine::Color kEnoughColor{0, 255, 0};

}  // namespace

void clsMopUpPanel::Init() {
  SweepResultWindow::Init();
  SetBtnClickedCB("panel.btn_sweep", [this] { onSweep(MOPUP_ONCE); });
  SetBtnClickedCB("panel.btn_re_sweep", [this] { onSweep(MOPUP_REP); });
  // Energy and cards can change while the panel is open. The listeners refresh only these labels,
  // since update would also rebuild the rows and disturb a reveal.
  AddEventListener(USER::GetPlayer(), USER::EVENT_ENERGY_UPDATE, [this] { showHoldings(); });
  SWEEP::WatchCards(*this, [this] { showHoldings(); });
  update();
}

void clsMopUpPanel::OnRelease() {
  ReleaseAndReset(tip_);
  itemGridMap_.clear();
  SweepResultWindow::OnRelease();
}

void clsMopUpPanel::update() {
  showHoldings();
  showLeftCnt(requireLeftCnt());
  ShowRows(oci_.Results);
}

void clsMopUpPanel::showHoldings() {
  const USER::clsUser& player = USER::GetPlayer();
  SetLabelText("panel.number", "{}", SWEEP::CountCards());
  SetLabelText("panel.energy", "{}/{}", player.GetEnergy(), player.GetEnergyLimit());
}

// Other tags have no daily count, so they get the fixed limit. For an Ace planet a missing count
// is an error here and not a zero.
int clsMopUpPanel::requireLeftCnt() const {
  if (oci_.TagType != CHART_TASK::TAG_ACE) return MOP_UP_WINDOW::MAX_MOP_UP_COUNT;
  const std::optional<int> left = CHART_TASK::GetTask()->GetAceChartLeftTimes(oci_.PlanetId);
  Assert(left, "精英副本剩余次数数据出错！");
  return *left;
}

void clsMopUpPanel::showLeftCnt(int leftCnt) {
  const bool isAce = oci_.TagType == CHART_TASK::TAG_ACE;
  leftCnt_ = leftCnt;
  // With none left, the button names the full set that a purchase is meant to give, since a press
  // then leads to the purchase and not to a sweep.
  SetLabelText("panel.btn_re_sweep.text", "扫荡{}次", leftCnt_ > 0 ? leftCnt_ : CHART_NEBULAR_LAYER::MOPUP_ACE_MAX_CNT);
  SetLabelText("panel.time", "{}", leftCnt_);
  SetVisible("panel.time", isAce);
  SetVisible("panel.text_time", isAce);
}

void clsMopUpPanel::onSweep(MopUpType type) {
  if (leftCnt_ == 0) {
    // A reply that holds no tries for the planet counts as none left, so the buttons go on offering a purchase.
    return CHART_NEBULAR_LAYER::BuyAceTimes(
        oci_.PlanetId,
        IfAlive(this, [this] { showLeftCnt(CHART_TASK::GetTask()->GetAceChartLeftTimes(oci_.PlanetId).value_or(0)); }));
  }

  const SWEEP::Cost cost{.energy = oci_.Energy};
  // leftCnt_ is not 0 at this point, so onSwept can divide by the number of runs.
  const int runs = type == MOPUP_ONCE ? 1 : leftCnt_;
  if (!(type == MOPUP_ONCE ? SWEEP::CheckOnce(cost) : SWEEP::CheckRepeated(cost, runs))) return;
  // The reference keeps the panel's object alive until the reply, even if the player closes the
  // window first.
  SendUnlessRefused(SendMopUp{.tagType = oci_.TagType, .planetId = oci_.PlanetId, .count = runs, .mopUpType = type},
                    [self = Ref(this), runs](const SendMopUp::Reply& reply) { self->onSwept(reply, runs); });
}

void clsMopUpPanel::onSwept(const SendMopUp::Reply& reply, int runs) {
  if (!reply.win) return;
  // This comes before the test for release, as the campaign task has to learn the result even when
  // no window is left to show it. It also comes before update, which reads the remaining count
  // from the task.
  if (reply.taskSaveData) CHART_TASK::GetTask()->UpdateSaveData(*reply.taskSaveData);
  if (IsReleased()) return;
  // The reply gives the experience of the whole sweep, while ResultsOf wants the share of a single
  // run: 100 over 3 runs makes 33.33 for each row.
  oci_.Results = ResultsOf(reply.rewardList, reply.rewardExMap, static_cast<double>(reply.userExp) / runs);
  update();
  StartToScroll();
}

void clsMopUpPanel::Conceal(SweepRow& row) {
  row.Child("").SetEnabled(false);
  row.Child("").SetOpacity(kConcealedOpacity);
}

// The totals grow here, row by row, so they keep step with what the player has seen.
void clsMopUpPanel::Reveal(SweepRow& row) {
  row.Child("").SetEnabled(true);
  row.Child("").SetOpacity(255);
  updateTotalReward(row.GetExp(), row.GetMoney(), row.GetItemMap());
}

// Adds one row to the running totals. They are not reset between sweeps, so sweeping again from
// this panel goes on counting from the earlier results.
void clsMopUpPanel::updateTotalReward(double exp, int64_t money, const ItemCounts& itemMap) {
  exp_ += exp;
  money_ += money;
  // Rounded, since the shares of a whole sweep may add up to a hair less than it gave.
  SetLabelText("panel.exp", "+{}", std::llround(exp_));
  SetLabelText("panel.money", "+{}", money_);

  for (const auto& [itemType, amount] : itemMap) {
    const auto known = itemGridMap_.find(itemType);
    if (known == itemGridMap_.end()) {
      // Only an item met for the first time gets a cell and its tip; later rows find that cell in
      // itemGridMap_.
      offerTip(addCell(itemType, amount));
      continue;
    }
    Cell& cell = *known->second;
    cell.ScaleAmount(amount);
    // The main item turns green once its cell has reached the number wanted. Its cell exists from
    // SetMainItem on, so it comes through this branch.
    if (mainItem_ && mainItem_->item == itemType && cell.GetAmount() >= mainItem_->num) {
      cell.SetAmountColor(kEnoughColor);
    }
  }
}

clsMopUpPanel::Cell& clsMopUpPanel::addCell(int itemType, int amount) {
  const auto cell = AddChildByPath("panel.scrollview_reward", New<Cell>({.ItemType = itemType, .Amount = amount}));
  itemGridMap_[itemType] = cell;
  return *cell;
}

void clsMopUpPanel::offerTip(Cell& cell) {
  AddEventListener(cell, ITEM_FLOAT_DESC_WIDGET::EVENT_TOUCH_BEGAN, [this, &cell] {
    // One tip at a time: while it is open, a touch on a second cell is ignored.
    if (tip_) return;
    tip_ = ITEM_FLOAT_DESC_WIDGET::ShowFloatDescOver(cell.GetCProto(), cell.GetItemType());
    hoverObjId_ = cell.GetOId();
  });
  AddEventListener(cell, ITEM_FLOAT_DESC_WIDGET::EVENT_TOUCH_ENDED, [this, &cell] {
    // Only the cell that opened the tip may close it. Otherwise lifting a second finger from
    // another cell would take it away.
    if (hoverObjId_ != cell.GetOId()) return;
    ReleaseAndReset(tip_);
    hoverObjId_ = 0;
  });
}

// Call this before the rows are revealed. The cell starts at 0 and takes the item's entry in
// itemGridMap_, which would replace a cell that had already been counting.
void clsMopUpPanel::SetMainItem(MainItem mainItem, std::function<void()> cb) {
  mainItem_ = mainItem;
  addCell(mainItem.item, 0);
  SetVisible("panel.btn_return", true);
  SetBtnClickedCB("panel.btn_return", [this, cb = std::move(cb)] {
    Close();
    if (cb) cb();
  });
}

std::shared_ptr<clsMopUpPanel> CreateMopUpPanel(std::string_view title,
                                                const std::vector<TypedRewardMap>& rewardDataList,
                                                const TypedRewardMap& exRewardDataMap, double userExp, int planetId,
                                                ChartTag tagType, int energyConsume) {
  // The experience is passed on as it is, so it has to be the share of one run, as in onSwept.
  auto panel = WINDOW_BASE::Create<clsMopUpPanel>({.Results = ResultsOf(rewardDataList, exRewardDataMap, userExp),
                                                   .PlanetId = planetId,
                                                   .TagType = tagType,
                                                   .Energy = energyConsume});
  panel->UpdateTitle(title);
  return panel;
}

}  // namespace tormelix::MOP_UP_RESULT_WINDOW
