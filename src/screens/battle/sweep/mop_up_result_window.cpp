/*
 * Shows the rewards of a sweep as a list of rows and can reveal them one after another. ShowRows
 * builds the rows from the results, and StartToScroll then conceals them, locks the screen and
 * starts a timer that uncovers one row per tick. Conceal and Reveal are left to the derived panel,
 * which counts its totals there. The plain window shows its rows at once, without a reveal.
 */
#include "screens/battle/sweep/mop_up_result_window.h"

#include "engine/widgets/scroll_view.h"
#include "screens/common/guide_anchors.h"

namespace tormelix::MOP_UP_RESULT_WINDOW {
namespace {

constexpr double kRevealInterval = 0.5;
constexpr double kScrollSeconds = 0.15;

}  // namespace

SweepResultWindow::SweepResultWindow(std::string_view listPath)
    : clsWindowBase({.jsonPath = "publish/ui_paotu_sweep_result.json",
                     .OpenType = WINDOW_BASE::OPEN_SCALE,
                     .CloseType = WINDOW_BASE::CLOSE_SCALE,
                     .AutoClose = true}),
      listPath_(listPath) {}

void SweepResultWindow::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  SetCloseBtnPath("panel.btn_close");
}

// Code may close the window in the middle of a reveal, and the screen must not stay locked.
void SweepResultWindow::OnRelease() {
  // Moving the lock out leaves the member empty, so it is unlocked once even if endReveal has run
  // or runs later.
  if (const auto lock = std::move(lock_)) lock->Unlock();
  rows_.clear();
  clsWindowBase::OnRelease();
}

void SweepResultWindow::ShowRows(const SweepResults& results) {
  RemoveChildByPath(listPath_);
  rows_.clear();
  for (int number = 1; const SweepRewardMap& run : results.RewardMapList) {
    rows_.push_back(MOP_UP_REWARD_PANEL::Create(number++, run.Exp, run.Money, run.ItemMap));
  }
  // The extra items of the whole sweep form the last row, and only if there are some.
  if (!results.ExItemMap.empty()) rows_.push_back(MOP_UP_EX_REWARD_PANEL::Create(results.ExItemMap));
  for (const auto& row : rows_) AddChildByPath(listPath_, row);
  Child<engine::ScrollView>(listPath_).JumpToPercent(0);
}

void SweepResultWindow::StartToScroll() {
  // Ends a reveal that is still running, so that two timers never walk the same rows and the old
  // lock is not lost when a new one is stored.
  endReveal();
  for (const auto& row : rows_) Conceal(*row);
  revealed_ = 0;
  lock_ = LOADING_MASK_WINDOW::Create(LOADING_MASK_WINDOW::TYPE_INVISBLE);
  lock_->Lock();
  Child("panel.btn_close").SetEnabled(false);
  revealTimer_ = TIMER::ObjCallFre(this, kRevealInterval, [this] { revealNext(); });
}

void SweepResultWindow::revealNext() {
  // The end takes a tick of its own: three rows appear at 0.5, 1 and 1.5 seconds, and the screen
  // is unlocked at 2. Without rows it is unlocked at the first tick.
  if (revealed_ == rows_.size()) return endReveal();
  SweepRow& row = *rows_[revealed_++];
  Reveal(row);
  row.PlayAct();

  auto& list = Child<engine::ScrollView>(listPath_);
  // A row's y is its lower edge, measured from the bottom of the content. With content 600 high, a
  // row at 350 and a list 200 high, 250 is revealed and 50 of it lies out of view, so the list
  // scrolls by that much. While the rows still fit, it stays at the top.
  const double revealedHeight = list.GetContentSize().height - row.GetCProto().GetBounds().y;
  const double hidden = revealedHeight - list.GetSize().height;
  list.ScrollToPercent(hidden > 0 ? UI_BASE::GetScrollPercentage(list, hidden) : 0, kScrollSeconds);
}

void SweepResultWindow::endReveal() {
  TIMER::ObjRemoveTimer(this, revealTimer_);
  if (const auto lock = std::move(lock_)) lock->Unlock();
  Child("panel.btn_close").SetEnabled(true);
}

// It shares the panel's layout, of which it keeps the frame and a list of its own.
void clsWindow::Init() {
  SweepResultWindow::Init();
  // Children not named here belong to the panel with buttons and totals, and stay hidden.
  for (const engine::NodePtr& child : Child("panel").GetChildren()) {
    const std::string& name = child->GetName();
    child->SetVisible(name == "title" || name == "btn_close" || name == "scrollview");
  }
  ShowRows(results_);
}

// Team experience may be absent and then counts as 0. userExp is added in full to each run, so
// callers pass one run's share: 20 from the reward and 5 from userExp make a row of 25.
SweepRewardMap RewardDataToRewardMap(const TypedRewardMap& rewardData, double userExp) {
  return {.ItemMap = rewardData.item,
          .Exp = rewardData.teamExp.value_or(0) + userExp,
          .Money = rewardData.AmountOf(mRESOURCE_TYPE_GAS)};
}

SweepResults ResultsOf(const std::vector<TypedRewardMap>& rewardDataList, const TypedRewardMap& exRewardDataMap,
                       double userExp) {
  // Only the items of the extra rewards are kept; experience or money in them would not be shown.
  SweepResults results{.RewardMapList = {}, .ExItemMap = exRewardDataMap.item};
  for (const TypedRewardMap& run : rewardDataList) results.RewardMapList.push_back(RewardDataToRewardMap(run, userExp));
  return results;
}

std::shared_ptr<clsWindow> Create(std::string_view title, const std::vector<TypedRewardMap>& rewardDataList,
                                  const TypedRewardMap& exRewardDataMap, double userExp) {
  auto window = WINDOW_BASE::CreateOn<clsWindow>(nullptr, ResultsOf(rewardDataList, exRewardDataMap, userExp));
  window->UpdateTitle(title);
  return window;
}

}  // namespace tormelix::MOP_UP_RESULT_WINDOW
