// The heads-up display. There is one for the whole run, which moves from scene to scene; other families reach it
// through screens/common/main_panel.h.
#pragma once

#include "screens/common/guide_targets.h"
#include "screens/common/main_panel.h"
#include "ui/ui_base.h"

namespace tormelix::GM_WIDGET {
class clsGMWidget;
}
namespace tormelix::MAIN_TASK_WIDGET {
class clsMainTaskWidget;
}

namespace tormelix::MAIN_PANEL {

class OnlineRewardButton;
class Palette;
class StatusDisplays;

class clsMainPanel : public UI_BASE::clsUIBase, public Hud, public Singleton<clsMainPanel> {
 public:
  clsMainPanel() : clsUIBase({.jsonPath = GUIDE_TARGETS::LayoutPath(GUIDE_TARGETS::MainPanel::kFile)}) {}

  bool IsCProtoRetain() const override { return true; }

  void MoveTo(SCENE::clsScene& scene) override;
  void SetPanelEnabled(std::string_view panelName, bool flag) override;
  bool GetPanelEnabled(std::string_view panelName) const override;
  std::optional<engine::Rect> GetPanelBounds(std::string_view panelName) const override;
  void ResetPalette() override;
  void SetMainPanelTouchEnabled(bool enabled) override;
  void SetOnlineRewardButtonEnabled(bool flag) override;

  Palette& GetPalette() const { return *palette_; }

 private:
  void Init() override;

  void bindPaletteButtons();
  void openChat();
  void addServicePanel();
  void collapseServicePanel();

  std::shared_ptr<Palette> palette_;
  std::shared_ptr<StatusDisplays> displays_;
  std::shared_ptr<OnlineRewardButton> onlineReward_;
  std::shared_ptr<MAIN_TASK_WIDGET::clsMainTaskWidget> mainTask_;
  std::shared_ptr<GM_WIDGET::clsGMWidget> servicePanel_;
};

// Null before the main scene has made it, which needs a logged-in player.
std::shared_ptr<clsMainPanel> GetInstance();

// Where the bar of resources lies on the screen, which the plates of the star map keep clear of; none while the HUD is
// not shown.
std::optional<engine::Rect> GetResourceBarBounds();
// Where the palette's right-hand column and its bottom row stand when open, which the plates keep clear of as well, so
// that opening it covers none of them.
std::optional<engine::Rect> GetPaletteColumnBounds();
std::optional<engine::Rect> GetPaletteRowBounds();

// Where the row of buttons below the head panel (the online reward, the sign-in, the game list) reaches, the online
// reward's pulse included; the front planets of the star map pass below it. None while the HUD is not shown.
std::optional<engine::Rect> GetButtonRowBounds();

// The HUD's own kind of press: the button shrinks under the finger, and no lock applies.
void SetBtnClickedCB(engine::Widget& button, std::function<void()> action);

void FriendUndelopTipFunction();

}  // namespace tormelix::MAIN_PANEL
