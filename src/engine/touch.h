// Touches, and the listeners through which any node can hear them.
#pragma once

#include <functional>

#include "engine/geometry.h"

namespace tormelix::engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One event of the one pointer, in world space.
struct Touch {
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 previous;
  Vec2 start;
  bool stopped = false;

  Vec2 Delta() const { return position - previous; }
  // Keeps this one event from the listeners beneath. Those that miss the release in this way are cancelled instead.
  void Stop() { stopped = true; }
};

// Hears touches on behalf of a node, while that is on stage. A new touch is offered to listeners and widgets alike,
// the one drawn last first; only those that claim it hear the rest of it. Every function may be left out.
struct TouchListener {
  // Which world points are offered to the listener; without it, all of them. It must have no side effects.
  std::function<bool(Vec2)> covers = {};
  // Answers whether it claims the touch; without it, it does.
  std::function<bool(Touch&)> began = {};
  std::function<void(Touch&)> moved = {};
  std::function<void(Touch&)> ended = {};
  std::function<void(Touch&)> cancelled = {};
  // A touch that it claims is offered to nobody beneath.
  bool swallows = false;
  // It is offered touches even while its node, or an ancestor, is invisible.
  bool whileHidden = false;
  bool enabled = true;
};

}  // namespace tormelix::engine
