// A finger's drag from the drag guide's press effect, and the formation that it is played on, as the guide's tests play
// them.
#pragma once

#include <functional>
#include <stdexcept>

#include "content/tables/newbie_guide_table.h"
#include "core/runtime.h"
#include "drive/driver.h"
#include "engine/director.h"
#include "engine/input.h"
#include "screens/battle/setup/team_panel.h"
#include "screens/guide/drag_mask_widget.h"
#include "screens/guide/mask_widget.h"

namespace tormelix {

// Presses where the drag guide's hand sets off, moves in four steps to `at` and lets go there, a frame apart.
inline void DragFromPress(engine::Vec2 at, const std::function<void(int)>& frames) {
  const engine::Node* press = MASK_WIDGET::GuideCanvas().FindChildByTag(NEWBIE_DRAG_WIDGET::ARMATURE_PRESS_TAG);
  if (!press) throw std::logic_error("the drag guide shows no press effect");
  engine::Input& input = GetDirector().GetInput();
  const engine::Vec2 from = press->GetPosition();
  input.TouchBegan(from);
  frames(1);
  for (int step = 1; step <= 4; ++step) {
    input.TouchMoved(from + (at - from) * (step / 4.0));
    frames(1);
  }
  input.TouchEnded(at);
  frames(2);
}

// Cancels the formation that is open, and opens it afresh, at rest on the page of the list that holds the unit that
// the drag step's row names.
inline void ReopenFormationFor(drive::Driver& driver, std::shared_ptr<TEAM_PANEL::clsTeamConfigPanel>& panel,
                               const GuideStep& row) {
  if (panel) panel->Cancel();
  driver.Settle();
  panel = TEAM_PANEL::Create("test");
  panel->Show();
  driver.Frames(40);
  if (!panel->GetChildByPath(*row.ButtonPath)) driver.Tap("fight_ui_arrange:set_bg.fighter_slider.btn_ren");
  driver.Frames(2);
}

}  // namespace tormelix
