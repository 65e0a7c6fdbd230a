// The one heads-up display, as every family of screens sees it. Whoever shows a new scene carries it over and chooses
// its panels. Before login there is none, and these functions do nothing.
#pragma once

#include <optional>
#include <string_view>

#include "engine/geometry.h"

#include "screens/common/features.h"

namespace tormelix::engine {
class Node;
}

namespace tormelix::MAIN_PANEL {

// Which panels show: UpdateStatus({.b = true}) leaves only the palette.
struct Status {
  bool r = false;  // "money_panel": resources and energy.
  bool h = false;  // "head_panel"
  bool a = false;  // "activity_panel": signing in and the online reward.
  bool b = false;  // "btn_panel": the palette, in the bottom right corner.
  bool g = false;  // "btn_directory": the directory of game modes.
  bool t = false;  // "goto_task": the main-quest strip.
  bool c = false;  // "chat_panel"
  bool m = false;  // "gm_panel": the service panel.
};

// The chat opens inside the node that it is given, and calls back when it has closed.
inline constexpr FEATURES::Feature<engine::Node&, FEATURES::BackCb> kChatWidget{"CHAT_WIDGET"};

// The main scene provides it through Service<>().
struct Hud {
  virtual ~Hud() = default;
  virtual void MoveTo(SCENE::clsScene& scene) = 0;
  virtual void SetPanelEnabled(std::string_view panelName, bool flag) = 0;
  virtual bool GetPanelEnabled(std::string_view panelName) const = 0;
  virtual std::optional<engine::Rect> GetPanelBounds(std::string_view panelName) const = 0;
  virtual void ResetPalette() = 0;
  virtual void SetMainPanelTouchEnabled(bool enabled) = 0;
  virtual void SetOnlineRewardButtonEnabled(bool flag) = 0;
};

// An open palette closes.
void SetMainPanel(SCENE::clsScene& scene);
void UpdateStatus(const Status& statusMap);
void SetPanelEnabled(std::string_view panelName, bool flag);
bool GetPanelEnabled(std::string_view panelName);
// Where that panel stands on the screen; none while it is not shown.
std::optional<engine::Rect> GetPanelBounds(std::string_view panelName);
// Closes the palette without any animation.
void ResetPalette();
// For the guide: the flex button, the head, the resources and the sign-in button.
void SetMainPanelTouchEnabled(bool enabled);
void SetOnlineRewardButtonEnabled(bool flag);

}  // namespace tormelix::MAIN_PANEL
