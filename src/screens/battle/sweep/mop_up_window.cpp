/*
 * Shows the price of a sweep beside what the player holds, and starts the sweep if the player can
 * pay. The numbers live in one record: Create fills it, the listeners for energy and cards refresh
 * the holdings in it, and loadData writes it to the labels. A tap goes through the checks in SWEEP
 * before it reaches the maker's callback.
 */
#include "screens/battle/sweep/mop_up_window.h"

#include "player/user.h"
#include "screens/battle/sweep/sweep_costs.h"
#include "screens/common/guide_anchors.h"

namespace tormelix::MOP_UP_WINDOW {

clsWindow::clsWindow(OCI oci)
    : clsWindowBase({.jsonPath = "publish/ui_paotu_sweep_panel.json",
                     .OpenType = WINDOW_BASE::OPEN_SCALE,
                     .CloseType = WINDOW_BASE::CLOSE_SCALE,
                     .AutoClose = true}),
      oci_(std::move(oci)) {}

void clsWindow::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  SetCloseBtnPath("panel.btn_close");
  // The callbacks are read at the tap, so the maker can set them after Create; an unset one is
  // skipped.
  SetBtnClickedCB("panel.btn_sweep", [this] { onSweep(false); });
  SetBtnClickedCB("panel.btn_re_sweep", [this] { onSweep(true); });
  AddEventListener(USER::GetPlayer(), USER::EVENT_ENERGY_UPDATE, [this] {
    // From the first update on, the player's own energy replaces a holding that was given to
    // Create.
    oci_.EnergyOwn = USER::GetPlayer().GetEnergy();
    loadData();
  });
  SWEEP::WatchCards(*this, [this] {
    oci_.MopUpTicketOwn = SWEEP::CountCards();
    loadData();
  });
  loadData();
}

void clsWindow::OnRelease() {
  // Frees what the callbacks captured, so one that holds this dialog does not keep it alive after
  // its release.
  mopUpOnceCb_ = mopUpRepCb_ = nullptr;
  clsWindowBase::OnRelease();
}

void clsWindow::loadData() {
  SetLabelText("panel.title", oci_.Title);
  SetLabelText("panel.btn_re_sweep.text", "扫荡{}次", oci_.MaxMopUpCount);
  SetLabelText("panel.number", "{} ({})", oci_.MopUpTicketCons, oci_.MopUpTicketOwn);
  SetLabelText("panel.energy", "{} ({})", oci_.EnergyConsume, oci_.EnergyOwn);
}

void clsWindow::UpdateLeftCnt(int leftCnt) {
  // The count is both the button's label and the number of runs that onSweep checks for, so the
  // two change together.
  oci_.MaxMopUpCount = leftCnt;
  loadData();
}

void clsWindow::onSweep(bool repeated) {
  UI_BASE::SetGlobalLock();
  // The cost of one run, which CheckRepeated multiplies: 6 energy and 1 card with a count of 10
  // need 60 energy and 10 cards.
  const SWEEP::Cost cost{.energy = oci_.EnergyConsume, .cards = oci_.MopUpTicketCons};
  const bool affordable = repeated ? SWEEP::CheckRepeated(cost, oci_.MaxMopUpCount) : SWEEP::CheckOnce(cost);
  // A copy, since the callback may close the dialog.
  if (const auto callback = repeated ? mopUpRepCb_ : mopUpOnceCb_; affordable && callback) callback();
}

std::shared_ptr<clsWindow> Create(std::string title, int energyConsume, int mopUpTicketCons, int maxMopUpCount,
                                  std::optional<int> energyOwn, std::optional<int> mopUpTicketOwn) {
  return WINDOW_BASE::Create<clsWindow>({.Title = std::move(title),
                                         .EnergyConsume = energyConsume,
                                         .MopUpTicketCons = mopUpTicketCons,
                                         .MaxMopUpCount = maxMopUpCount,
                                         .EnergyOwn = energyOwn.value_or(USER::GetPlayer().GetEnergy()),
                                         .MopUpTicketOwn = mopUpTicketOwn.value_or(SWEEP::CountCards())});
}

}  // namespace tormelix::MOP_UP_WINDOW
