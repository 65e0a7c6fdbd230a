// A finger's drag from the drag guide's press effect, as the guide's tests play it.
#pragma once

#include <functional>
#include <stdexcept>

#include "core/runtime.h"
#include "engine/director.h"
#include "engine/input.h"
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

}  // namespace tormelix
