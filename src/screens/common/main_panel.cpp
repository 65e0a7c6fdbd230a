/*
 * Forwards calls to the Hud found in Service<Hud>(). While there is none, commands do nothing and
 * queries answer false or no bounds. UpdateStatus walks a table that ties each Status flag to a
 * panel name.
 */
#include "screens/common/main_panel.h"

#include "core/runtime.h"

namespace tormelix::MAIN_PANEL {
namespace {

// UpdateStatus writes every panel listed here, switching off those whose flag is false. A new flag
// in Status has no effect until it gets a row.
constexpr std::pair<bool Status::*, std::string_view> statusKeyMap[] = {
    {&Status::r, "money_panel"}, {&Status::h, "head_panel"},    {&Status::a, "activity_panel"},
    {&Status::b, "btn_panel"},   {&Status::g, "btn_directory"}, {&Status::t, "goto_task"},
    {&Status::c, "chat_panel"},  {&Status::m, "gm_panel"},
};

// Looked up anew on each call, so a Hud that is replaced or removed is noticed at once.
Hud* hud() { return Service<Hud>().get(); }

}  // namespace

void SetMainPanel(SCENE::clsScene& scene) {
  if (hud()) hud()->MoveTo(scene);
}

void UpdateStatus(const Status& statusMap) {
  for (const auto& [key, panelName] : statusKeyMap) SetPanelEnabled(panelName, statusMap.*key);
}

void SetPanelEnabled(std::string_view panelName, bool flag) {
  if (hud()) hud()->SetPanelEnabled(panelName, flag);
}

bool GetPanelEnabled(std::string_view panelName) { return hud() && hud()->GetPanelEnabled(panelName); }

std::optional<engine::Rect> GetPanelBounds(std::string_view panelName) {
  return hud() ? hud()->GetPanelBounds(panelName) : std::nullopt;
}

void ResetPalette() {
  if (hud()) hud()->ResetPalette();
}

void SetMainPanelTouchEnabled(bool enabled) {
  if (hud()) hud()->SetMainPanelTouchEnabled(enabled);
}

void SetOnlineRewardButtonEnabled(bool flag) {
  if (hud()) hud()->SetOnlineRewardButtonEnabled(flag);
}

}  // namespace tormelix::MAIN_PANEL
