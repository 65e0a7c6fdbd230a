/*
 * Shows the defeat window and sends its buttons down one path, which closes the window first and
 * then runs a callback of its maker. The shortcuts run OnClose and go on to open a feature, while
 * replay runs OnReplay instead. Statistics can be handed over later, and until then their button
 * stays hidden.
 */
#include "screens/battle/result/fight_fail_window.h"

#include "screens/battle/result/damage_info_window.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/shared_features.h"

namespace tormelix::FIGHT_FAIL_WINDOW {

clsWindow::clsWindow(OCI oci)
    : clsWindowBase({.jsonPath = "publish/ui_fight_results_fail.json",
                     .OpenType = WINDOW_BASE::OPEN_SCALE,
                     .CloseType = WINDOW_BASE::CLOSE_SCALE}),
      oci_(std::move(oci)) {}

void clsWindow::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  SetBtnClickedCB("fail_panel.msg_panel.btn_close", [this] { closeAndRun(oci_.OnClose); });
  SetBtnClickedCB("fail_panel.msg_panel.btn_replay", [this] { closeAndRun(oci_.OnReplay); });
  SetBtnClickedCB("fail_panel.msg_panel.btn_starskill", [this] {
    // The feature opens last, after the close callback, so whatever that callback brings up comes
    // before it.
    closeAndRun(oci_.OnClose);
    FEATURES::Open(FEATURES::kSummonCampTab, "starskill");
  });
  // These three lead to the same place and name no tab, unlike the star skill shortcut. "upstar",
  // for one, wires btn_upstar.
  for (const std::string_view shortcut : {"upstar", "evolve", "skill"}) {
    SetBtnClickedCB(fmt::format("fail_panel.msg_panel.btn_{}", shortcut), [this] {
      closeAndRun(oci_.OnClose);
      FEATURES::Open(FEATURES::kSummonCamp);
    });
  }
  SetDamageDataBtnEnabled({});
}

void clsWindow::OnRelease() {
  // Lets go of the callbacks and of all that they captured.
  oci_ = {};
  clsWindowBase::OnRelease();
}

// By value, since closing drops the window's own callbacks.
void clsWindow::closeAndRun(Callback callback) {
  Close();
  if (callback) callback();
}

void clsWindow::SetDamageDataBtnEnabled(const std::optional<DamageInfoMap>& damageInfoMap) {
  BATTLE_DAMAGEINFO_WINDOW::WireButton(*this, "fail_panel.msg_panel.btn_data", damageInfoMap);
  // WireButton alone would leave the button dimmed but in sight.
  SetVisible("fail_panel.msg_panel.btn_data", damageInfoMap.has_value());
}

std::shared_ptr<clsWindow> Create(Callback closeCallback, Callback replayCallback) {
  return WINDOW_BASE::Create<clsWindow>({.OnClose = std::move(closeCallback), .OnReplay = std::move(replayCallback)});
}

std::shared_ptr<clsWindow> Open(Callback closeCallback, Callback replayCallback) {
  auto window = Create(std::move(closeCallback), std::move(replayCallback));
  window->Open();
  // Returned so that the caller can still hand over the statistics.
  return window;
}

}  // namespace tormelix::FIGHT_FAIL_WINDOW
