/*
 * Pauses the battle just before the window opens, then lets the player resume it, leave it or
 * switch the sound. The window shares ownership of the battle, so the battle object lasts at least
 * as long as the window.
 */
#include "screens/battle/hud/fight_timeout_window.h"

#include "account/account.h"
#include "battle/fight/battle.h"
#include "player/user.h"
#include "screens/common/guide_anchors.h"
#include "ui/sound.h"

namespace tormelix::FIGHT_TIMEOUT_WINDOW {

clsFightTimeOutWindow::clsFightTimeOutWindow(BATTLE::clsBattle& battle)
    : clsWindowBase({.jsonPath = "publish/ui_fight_timeout.json"}), battle_(Ref(&battle)) {}

void clsFightTimeOutWindow::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  SetBtnClickedCB("panel.btn_exit", [this] { onExit(); });
  SetBtnClickedCB("panel.btn_return", [this] { onReturn(); });
  SetBtnClickedCB("panel.btn_voice_open", [this] { switchSound(false); });
  SetBtnClickedCB("panel.btn_voice_close", [this] { switchSound(true); });
  showSound(ACCOUNT::GetSystemConfMap().BackGroundMusic.value_or(true));
}

void clsFightTimeOutWindow::beforeOpen() {
  clsWindowBase::beforeOpen();
  battle_->Pause();
}

// Each button shows the present state and a tap on it asks for the opposite, so exactly one is
// visible.
void clsFightTimeOutWindow::showSound(bool on) {
  SetVisible("panel.btn_voice_open", on);
  SetVisible("panel.btn_voice_close", !on);
}

void clsFightTimeOutWindow::switchSound(bool on) {
  showSound(on);
  if (!on) {
    SOUND::StopBg();
    SOUND::StopAllEffects();
  }
  // Music and effects are stored with the same value, which is why Init can read the state from
  // the music alone.
  ACCOUNT::SetSystemConfMap({.BackGroundMusic = on, .GameSound = on});
  if (on) SOUND::PlayBg(SOUND::TIANTI_BG);
}

void clsFightTimeOutWindow::onReturn() {
  battle_->Resume();
  Close();
}

// The battle's release lifts this window's pause.
void clsFightTimeOutWindow::onExit() {
  Close();
  battle_->Exit();
  if (const auto player = USER::GetInstance()) player->DispatchEvent(EVENT_BATTLE_EXIT, {battle_});
}

}  // namespace tormelix::FIGHT_TIMEOUT_WINDOW
