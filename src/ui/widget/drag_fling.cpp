/*
 * A finger track supplies the distance and time between two samples, FlingSpeed turns them into a
 * capped speed, and clsGlide moves a position by it frame by frame until it slows down or meets an
 * edge.
 */
#include "ui/widget/drag_fling.h"

#include <algorithm>
#include <cmath>

namespace tormelix::DRAG_FLING {
namespace {

double axisSpeed(double distance, double seconds, Throw how) {
  // With kQuarterThrow, 100 points in 0.02 seconds make 5000, capped to 4000, of which 1000
  // remain.
  const double speed = std::min(std::abs(distance / seconds), how.cap) * how.share;
  return distance > 0 ? speed : -speed;
}

}  // namespace

void clsFingerTrack::Begin(engine::Vec2 point, double time) { last_ = previous_ = {point, time}; }

engine::Vec2 clsFingerTrack::Move(engine::Vec2 point, double time) {
  previous_ = last_;
  last_ = {point, time};
  return last_.point - previous_.point;
}

bool clsFingerTrack::MoveIfLater(engine::Vec2 point, double time) {
  if (time <= last_.time) return false;
  Move(point, time);
  return true;
}

engine::Vec2 FlingSpeed(engine::Vec2 distance, double seconds, Throw how) {
  if (seconds <= 0) return {};
  return {axisSpeed(distance.x, seconds, how), axisSpeed(distance.y, seconds, how)};
}

void clsGlide::Start(engine::Vec2 speed) {
  speed_ = {std::abs(speed.x), std::abs(speed.y)};
  direction_ = {speed.x > 0 ? 1.0 : -1.0, speed.y > 0 ? 1.0 : -1.0};
  // Losing its whole starting speed per second brings each axis to rest after one second, however
  // fast it began.
  deceleration_ = speed_;
  gliding_ = true;
}

engine::Vec2 clsGlide::Step(engine::Vec2 position, double dt, const Clamp& clamp) {
  if (!gliding_) return position;
  const Clamped moved = clamp(position + engine::Vec2{speed_.x * dt * direction_.x, speed_.y * dt * direction_.y});
  speed_ = speed_ - deceleration_ * dt;
  // An axis that starts at zero ends an AtRest glide on its first step, while PastRest lets the
  // other axis run on.
  const bool rested = stop_ == Stop::AtRest ? speed_.x <= 0 || speed_.y <= 0 : speed_.x < 0 || speed_.y < 0;
  if (!moved.inside || rested) gliding_ = false;
  return moved.position;
}

}  // namespace tormelix::DRAG_FLING
