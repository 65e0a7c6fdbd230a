/*
 * Assembles the HUD from its layout and ties its parts together: the palette, the status displays,
 * the online reward, the task widget, the chat opener and the service panel. SetPanelEnabled shows
 * or hides a part by its path and does the extra work that some of them need. The free functions
 * near the end find the current HUD and measure parts of it for others, giving none while it is
 * absent or hidden.
 */
#include "screens/main/hud/main_panel.h"

#include <algorithm>

#include "content/channel.h"
#include "core/event.h"
#include "core/settings.h"
#include "core/timer.h"
#include "screens/battle/setup/team_panel_editor.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/shared_features.h"
#include "screens/main/hud/gm_widget.h"
#include "screens/main/hud/main_task_widget.h"
#include "screens/main/hud/online_reward_button.h"
#include "screens/main/hud/palette.h"
#include "screens/main/hud/status_displays.h"
#include "ui/scene.h"
#include "ui/sound.h"
#include "ui/window/msg_box.h"

namespace tormelix::MAIN_PANEL {
namespace {

constexpr double kPressedScale = 0.8;
constexpr int kWidgetZOrder = 100;
constexpr int kWidgetTag = 100;
constexpr double kServicePanelCollapseDelay = 0.5;

// A button of the palette, the window it opens, and whether the palette folds once that window has
// opened.
struct PaletteButton {
  std::string_view path;
  FEATURES::Window feature;
  bool closesPalette;
};

constexpr PaletteButton kPaletteButtons[] = {
    {"btn_panel.bottom_panel.btn_add_ability", {"STRENGTHEN_WINDOW"}, true},
    {"btn_panel.bottom_panel.btn_mail", {"MAIL_WINDOW"}, true},
    {"btn_panel.bottom_panel.btn_rank", {"RANKING_LIST_WINDOW_EX"}, false},
    {"btn_panel.right_panel.btn_bag", {"ITEM_WINDOW"}, true},
    {"btn_panel.right_panel.btn_hero", FEATURES::kSummonCamp, true},
    {"btn_panel.right_panel.btn_task", {"DAILY_TASK_WINDOW"}, true},
    {"btn_panel.right_panel.btn_achievement", {"ACHIEVEMENT_WINDOW"}, true},
};

// What SetMainPanelTouchEnabled switches. The buttons of kPaletteButtons are not among them and
// stay as they are.
constexpr std::string_view kButtonsTheGuideLocks[] = {
    "btn_panel.btn_flex",
    "head_panel.btn_head",
    "money_panel.btn_jingkuang",
    "money_panel.btn_ranqi",
    "money_panel.btn_dongli",
    "money_panel.btn_dongli.btn_add",
    "activity_panel.btn_attendance",
};

// Decides only whether the service panel is shown; the widget is created on every channel.
bool channelHasServicePanel() {
  return !IsOneOf(GetSettings().mCHANNEL_NAME, {mCHANNEL_XIAOMI, mCHANNEL_YOUKU, mCHANNEL_360TEST});
}

void openFormationEditor() { TEAM_PANEL_EDITOR::Show("main_ui_array"); }

}  // namespace

void clsMainPanel::Init() {
  clsUIBase::Init();
  Service<Hud>() = Ref(this);
  GUIDE_ANCHORS::Register(*this, GUIDE_TARGETS::MainPanel::kLayout);

  // Comes before the button handlers and the event listener, which use palette_ without checking
  // it.
  palette_ = New<Palette>(*this);
  bindPaletteButtons();
  SetBtnClickedCB("btn_directory", [] { FEATURES::Open(FEATURES::Window{"GAMEPLAY_OVERVIEW_WINDOW"}); });
  AddEventListener(EVENT::GetGlobalTarget(), TEAM_PANEL::EVENT_TEAM_PANEL_CREATE, [this] { ResetPalette(); });

  displays_ = New<StatusDisplays>(*this);
  onlineReward_ = New<OnlineRewardButton>(*this);
  mainTask_ =
      MAIN_TASK_WIDGET::Create(Child("goto_task.panel"), Child("goto_task.btn_add"), Child("goto_task.btn_sub"));
  AddChildByPath("goto_task.panel", mainTask_, kWidgetZOrder, kWidgetTag);
  SetBtnClickedCB("chat_panel.btn_open", [this] { openChat(); });
  addServicePanel();

  SOUND::PlayBg(SOUND::MAIN_PANEL_BG);
  EnableNodeEvent(true);
}

void clsMainPanel::bindPaletteButtons() {
  for (const PaletteButton& button : kPaletteButtons) {
    // The qualified name picks the free function below, which takes a widget and shrinks it while
    // pressed, instead of the member that takes a path. Capturing `button` by reference is fine
    // after the loop, because the array is static.
    MAIN_PANEL::SetBtnClickedCB(Child(button.path), IfAlive(this, [this, &button] {
                                  // A window that does not open leaves the palette as it is, so
                                  // the player can choose another button.
                                  if (FEATURES::Open(button.feature) && button.closesPalette) {
                                    palette_->DisplayPalette(false);
                                  }
                                }));
  }
  MAIN_PANEL::SetBtnClickedCB(Child("btn_panel.bottom_panel.btn_friend"), FriendUndelopTipFunction);
  MAIN_PANEL::SetBtnClickedCB(Child("btn_panel.bottom_panel.btn_array"), openFormationEditor);
}

void clsMainPanel::openChat() {
  engine::Widget& opener = Child("chat_panel.btn_open");
  const auto showOpener = IfAlive(this, [&opener] { opener.SetVisible(true); });
  // The opener is hidden only if the chat did open; showOpener goes along with the call to bring
  // it back. Hiding it regardless would leave no way in after a failed opening.
  if (FEATURES::Open(kChatWidget, Child("chat_panel"), showOpener)) opener.SetVisible(false);
}

void clsMainPanel::addServicePanel() {
  // Created even where the channel hides it, so the click handler and collapseServicePanel can
  // rely on servicePanel_.
  servicePanel_ = GM_WIDGET::Create(Child("gm_panel"), Child("gm_panel.btn_gm"));
  SetBtnClickedCB("gm_panel.btn_gm", [this] { servicePanel_->Show(); });
  SetVisible("gm_panel", channelHasServicePanel());
}

// Puts the service panel into its closed state each time the HUD part is shown: out of sight at
// once, and moved to its closed place after the delay. Hide(true) does not change the visibility,
// so the panel stays hidden until Show.
void clsMainPanel::collapseServicePanel() {
  SetVisible("gm_panel.btn_gm", true);
  servicePanel_->SetVisible(false);
  // A panel that the player has opened in the meantime stays.
  TIMER::ObjCallOnce(this, kServicePanelCollapseDelay, [this] {
    if (!servicePanel_->IsVisible()) servicePanel_->Hide(true);
  });
}

void clsMainPanel::MoveTo(SCENE::clsScene& scene) {
  // The node must leave its old parent before it can join the new scene's canvas. Without cleanup,
  // it is only detached and goes on being used.
  RemoveFromParent(engine::Cleanup::No);
  AddTo(scene.Canvas(SCENE::CANVAS_UI));
  if (palette_->GetFuncOpened()) palette_->DisplayPalette(false, true);
}

void clsMainPanel::SetPanelEnabled(std::string_view panelName, bool flag) {
  // Asking for the service panel on a channel without one hides it, whatever the flag says.
  const bool shown = flag && (panelName != "gm_panel" || channelHasServicePanel());
  SetVisible(panelName, shown);
  // Applies the palette's present state again, open or folded, whether the panel was just shown or
  // hidden.
  if (panelName == "btn_panel") palette_->ShowFuncPanel(palette_->GetFuncOpened());
  // The task widget is refreshed only when it comes into view, so hiding it costs no refresh.
  if (panelName == "goto_task" && shown) mainTask_->Refresh();
  if (panelName == "gm_panel" && shown) collapseServicePanel();
}

// An unknown name gives false, the same as a hidden panel.
bool clsMainPanel::GetPanelEnabled(std::string_view panelName) const {
  const engine::Node* panel = GetCProto().FindChild(panelName);
  return panel && panel->IsVisible();
}

std::optional<engine::Rect> clsMainPanel::GetPanelBounds(std::string_view panelName) const {
  const engine::Node* panel = GetCProto().FindChild(panelName);
  // Tests IsShown where GetPanelEnabled tests IsVisible, so the two need not agree on the same
  // panel.
  if (!panel || !panel->IsShown()) return std::nullopt;
  return panel->GetWorldBounds();
}

void clsMainPanel::ResetPalette() { palette_->Reset(); }

void clsMainPanel::SetMainPanelTouchEnabled(bool enabled) {
  for (const std::string_view path : kButtonsTheGuideLocks) Child(path).SetTouchable(enabled);
}

void clsMainPanel::SetOnlineRewardButtonEnabled(bool flag) { onlineReward_->SetEnabled(flag); }

// Null while there is no HUD; the functions below check for that before they measure.
std::shared_ptr<clsMainPanel> GetInstance() { return clsMainPanel::FindInstance(); }

std::optional<engine::Rect> GetResourceBarBounds() {
  const std::shared_ptr<clsMainPanel> panel = clsMainPanel::FindInstance();
  if (!panel || !panel->GetCProto().IsVisible()) return std::nullopt;
  // Only the HUD's own visibility has been checked, so the bar's bounds are given even if
  // money_panel itself is switched off.
  return panel->Child("money_panel").GetWorldBounds();
}

std::optional<engine::Rect> GetPaletteColumnBounds() {
  const std::shared_ptr<clsMainPanel> panel = clsMainPanel::FindInstance();
  if (!panel || !panel->GetCProto().IsVisible()) return std::nullopt;
  // The palette can itself answer none, so callers must expect that with a visible HUD too.
  return panel->GetPalette().GetOpenColumnBounds();
}

std::optional<engine::Rect> GetPaletteRowBounds() {
  const std::shared_ptr<clsMainPanel> panel = clsMainPanel::FindInstance();
  if (!panel || !panel->GetCProto().IsVisible()) return std::nullopt;
  return panel->GetPalette().GetOpenRowBounds();
}

std::optional<engine::Rect> GetButtonRowBounds() {
  const std::shared_ptr<clsMainPanel> panel = clsMainPanel::FindInstance();
  if (!panel || !panel->GetCProto().IsVisible()) return std::nullopt;
  // The smallest rectangle that covers both. Spans of x from 0 to 50 and from 30 to 90 give a left
  // edge of 0 and a width of 90.
  const auto spanning = [](const engine::Rect& a, const engine::Rect& b) {
    const double left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    return engine::Rect{left, bottom, std::max(a.Right(), b.Right()) - left, std::max(a.Top(), b.Top()) - bottom};
  };
  // The online reward's button as it stands at rest, grown about its centre as far as it pulses.
  const engine::Node& online = panel->Child("activity_panel.btn_online_rewards");
  // Only the centre is taken from the world bounds; the extent comes from GetSize, so the result
  // does not grow and shrink with the pulse.
  const engine::Rect rest = engine::Rect::Around(online.GetWorldBounds().Center(), online.GetSize());
  // Were the scale 1.2, a button 100 wide would take 120, 10 more on each side.
  const engine::Rect pulsing =
      engine::Rect::Around(rest.Center(), {rest.width * kPulseScale, rest.height * kPulseScale});
  return spanning(
      spanning(panel->Child("activity_panel").GetWorldBounds(), panel->Child("btn_directory").GetWorldBounds()),
      pulsing);
}

// Gives a button its pressed look and runs the action on release. Moves are skipped, so the button
// stays small while the finger slides. Any phase other than Began and Moved restores the size, but
// only Ended runs the action, and it does so after the size is back.
void SetBtnClickedCB(engine::Widget& button, std::function<void()> action) {
  button.SetTouchHandler([action = std::move(action)](engine::Widget& pressed, const engine::Touch& touch) {
    if (touch.phase == engine::TouchPhase::Moved) return;
    pressed.SetScale(touch.phase == engine::TouchPhase::Began ? kPressedScale : 1);
    if (touch.phase == engine::TouchPhase::Ended) action();
  });
}

// Stands in for a window on the friend button: it shows a tip and opens nothing.
void FriendUndelopTipFunction() { MSG_BOX::CreateTips("该功能VIP7以后开启"); }

}  // namespace tormelix::MAIN_PANEL
