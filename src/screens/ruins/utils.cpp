/*
 * Keeps the map's offset in range and turns raw touches into began, moved and ended callbacks. The
 * layer feeds each point, with its frame time, to a finger track, which gives the step of a move
 * and, at the lift, the previous sample from which the fling is measured. Moves and lifts count
 * only while a touch is tracked.
 */
#include "screens/ruins/utils.h"

#include <algorithm>
#include <cmath>

#include "core/log.h"
#include "core/timer.h"
#include "engine/director.h"
#include "engine/touch.h"

namespace tormelix::UTILS {
Clamped PosInRegion(engine::Vec2 position, engine::Size visible, engine::Size map) {
  Clamped clamped{.inside = true, .position = position};
  // The range runs from `low` to 0, so the map must be at least as large as the view. With a view
  // of 1000 and a map of 3000, `low` is -2000: -2500 becomes -2000, -500 stays, 40 becomes 0.
  const auto clamp = [&clamped](double& value, double low) {
    if (value <= low) {
      value = low;
      clamped.inside = false;
    } else if (value >= 0) {
      value = 0;
      clamped.inside = false;
    }
  };
  clamp(clamped.position.x, visible.width - map.width);
  clamp(clamped.position.y, visible.height - map.height);
  return clamped;
}

engine::Vec2 FlingSpeed(engine::Vec2 distance, double seconds) {
  return DRAG_FLING::FlingSpeed(distance, seconds, DRAG_FLING::kQuarterThrow);
}

clsCTouchLayer::clsCTouchLayer(BeganCb began, MovedCb moved, EndedCb ended)
    : began_(std::move(began)), moved_(std::move(moved)), ended_(std::move(ended)) {}

void clsCTouchLayer::Init() {
  clsProto::Init();
  SetCProto(GetDirector().Make());
  GetCProto().SetSize(GetDirector().GetVisibleSize());
  GetCProto().AddTouchListener({
      .began = [this](engine::Touch& touch) { return onBegan(touch); },
      .moved = [this](engine::Touch& touch) { onMoved(touch); },
      .ended = [this](engine::Touch& touch) { onEnded(touch); },
      // A touch that the system takes away ends where it was, without a glide.
      .cancelled = [this](engine::Touch&) { tracking_ = false; },
  });
}

void clsCTouchLayer::OnRelease() {
  began_ = nullptr;
  moved_ = nullptr;
  ended_ = nullptr;
  tracking_ = false;
  clsProto::OnRelease();
}

bool clsCTouchLayer::onBegan(engine::Touch& touch) {
  // The input has one pointer, so a touch that begins while one is tracked means that the other's end went unheard,
  // as when a window took it: the new one is followed.
  tracking_ = true;
  // Gives the first move a point to be measured from.
  finger_.Begin(touch.position, TIMER::GetFrameTime());
  if (began_) began_(touch.position);
  return true;
}

void clsCTouchLayer::onMoved(engine::Touch& touch) {
  if (!tracking_) return;
  const engine::Vec2 step = finger_.Move(touch.position, TIMER::GetFrameTime());
  if (moved_) moved_(step.x, step.y);
}

void clsCTouchLayer::onEnded(engine::Touch& touch) {
  if (!tracking_) return;
  // Cleared before the callback, so `IsTracking` is already false inside it.
  tracking_ = false;
  const DRAG_FLING::Sample& previous = finger_.Previous();
  // Measured from the last sample, not from where the drag began: 12 points in 0.02 seconds make
  // 600 a second, and a quarter of that, 150, is passed on.
  const engine::Vec2 distance = touch.position - previous.point;
  if (ended_) ended_(touch.position, distance, FlingSpeed(distance, TIMER::GetFrameTime() - previous.time));
}

std::shared_ptr<clsCTouchLayer> CreateCTouchLayer(clsCTouchLayer::BeganCb began, clsCTouchLayer::MovedCb moved,
                                                  clsCTouchLayer::EndedCb ended) {
  return New<clsCTouchLayer>(std::move(began), std::move(moved), std::move(ended));
}

}  // namespace tormelix::UTILS
