/*
 * Takes the player from a table row into a feature. EnterGameplayScene tests the row's action, the
 * player's level and the registration in turn, and a failed test shows a tip before `beforeEnter`
 * has run. A row with CutScene set gets a new scene through enterMode, and leaveMode is the way
 * back.
 */
#include "screens/common/gameplay_entry.h"

#include "player/user.h"
#include "screens/common/features.h"
#include "screens/common/main_panel.h"
#include "ui/window/msg_box.h"

namespace tormelix::UNIVERSE {
namespace {

// The pop comes first, so that the running scene is the one underneath when the main panel moves
// to it.
void leaveMode() {
  SCENE::PopScene();
  MAIN_PANEL::SetMainPanel(*SCENE::GetRunningScene());
}

void enterMode(FEATURES::Mode mode, EntryOrder order) {
  const auto scene = New<SCENE::clsScene>();
  if (order == EntryOrder::BuildFirst) {
    try {
      FEATURES::Open(mode, *scene, leaveMode);
    } catch (...) {
      // The scene has not been pushed at this point, so it is released here before the error
      // travels on.
      scene->Release();
      throw;
    }
  }
  MAIN_PANEL::SetMainPanel(*scene);
  SCENE::PushScene(*scene, TransitionDuration);
  if (order == EntryOrder::PushFirst) FEATURES::Open(mode, *scene, leaveMode);
}

}  // namespace

void EnterGameplayScene(const GameplayEntryInfo& entry, const std::function<void()>& beforeEnter, EntryOrder order) {
  if (!entry.DoTouch) return ShowUnavailableTip();
  if (USER::GetPlayer().GetLevel() < entry.LevelRequirement) {
    MSG_BOX::CreateTips(fmt::format("该功能{}级后开启", entry.LevelRequirement));
    return;
  }
  // A copy, since `beforeEnter` may close the window that owns the row.
  const std::string feature = *entry.DoTouch;
  const bool cutScene = entry.CutScene;
  if (!FEATURES::IsRegistered(feature)) return FEATURES::ShowNotOpenTip();

  if (beforeEnter) beforeEnter();
  if (cutScene) {
    enterMode(FEATURES::Mode{feature}, order);
  } else {
    FEATURES::Open(FEATURES::Window{feature});
  }
}

void ShowUnavailableTip() { MSG_BOX::CreateTips("该功能60级以后开启"); }

}  // namespace tormelix::UNIVERSE
