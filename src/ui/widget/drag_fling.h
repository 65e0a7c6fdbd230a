// Drag and fling for maps that follow one finger: a track of the finger's last two samples on a clock, the speed that a
// release throws the map with, and a glide that slows to rest. Each map gives its own numbers and its own edges.
#pragma once

#include <functional>

#include "engine/geometry.h"

namespace tormelix::DRAG_FLING {

// Where a finger was, and when.
struct Sample {
  engine::Vec2 point;
  double time = 0;
};

// The last two samples of one finger. Maps time it by the frame clock (TIMER::GetFrameTime) unless their rules say
// otherwise.
class clsFingerTrack {
 public:
  void Begin(engine::Vec2 point, double time);
  // Answers the step from the sample before.
  engine::Vec2 Move(engine::Vec2 point, double time);
  // As Move, but a sample no later than the last is dropped, so that moves that arrive together count once.
  bool MoveIfLater(engine::Vec2 point, double time);

  const Sample& Last() const { return last_; }
  const Sample& Previous() const { return previous_; }

 private:
  Sample last_;
  Sample previous_;
};

// How hard a release throws: the fastest finger that counts, in points a second, and the share of it that moves.
struct Throw {
  double cap = 0;
  double share = 1;
};

// The throw of the maps that glide far, as the colony's planets and the ruins do: a quarter of the finger's speed,
// counting at most 4000 points a second.
inline constexpr Throw kQuarterThrow{.cap = 4000, .share = 0.25};

// Per axis, min(|distance / seconds|, cap) x share, signed as the distance. No time gives no speed.
engine::Vec2 FlingSpeed(engine::Vec2 distance, double seconds, Throw how);

// A position held where the map still covers the screen; `inside` is false when the edge moved it.
struct Clamped {
  bool inside = false;
  engine::Vec2 position;
};
using Clamp = std::function<Clamped(engine::Vec2)>;

// A glide whose speed falls evenly to rest within a second, on each axis apart. It stops at an edge, or once either
// axis has come to rest: `AtRest` stops on the frame that a speed reaches nothing, `PastRest` only once it has passed
// it.
class clsGlide {
 public:
  enum class Stop { AtRest, PastRest };

  explicit clsGlide(Stop stop) : stop_(stop) {}

  // Speeds are signed, in points a second.
  void Start(engine::Vec2 speed);
  void Cancel() { gliding_ = false; }
  bool IsGliding() const { return gliding_; }
  // One frame of the glide from `position`: where it brings the map.
  engine::Vec2 Step(engine::Vec2 position, double dt, const Clamp& clamp);

 private:
  Stop stop_;
  engine::Vec2 speed_;  // Per axis, what is left of it.
  engine::Vec2 direction_;
  engine::Vec2 deceleration_;
  bool gliding_ = false;
};

}  // namespace tormelix::DRAG_FLING
