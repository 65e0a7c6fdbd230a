/*
 * Moves a warrior a step per frame on a timer of its own. Push uses up a fixed offset, while Pull
 * aims at another entity and aims again whenever that entity has moved. Both hand displace a step
 * that answers false when the move is over, which removes the timer.
 */
#include "battle/buff/displacement.h"

#include "battle/buff/effect.h"
#include "battle/frame_timer.h"
#include "battle/warrior/command_manager.h"
#include "battle/warrior/warrior.h"
#include "core/const.h"
#include "ui/armature.h"

namespace tormelix::BUFF {
namespace {

using WARRIOR::clsWarrior;

constexpr double kFrameSeconds = 1.0 / CONST::FRAME_RATE;

// The distance to cover in one frame. With no duration the whole way is a single step.
double stepFor(double distance, double seconds) {
  return seconds > 0 ? std::min(WARRIOR::StepAtSpeed(distance / seconds), distance) : distance;
}

// Calls `step` on each frame until it answers false.
template <class Step>
void displace(clsWarrior& warrior, Step step) {
  // The callback is built before CallEachFrame returns the key, so it reaches the key through a
  // shared pointer that is filled in afterwards.
  const auto timer = std::make_shared<TIMER::TimerKey>();
  *timer = CallEachFrame(&warrior, TIMER::BUFF_TAG, [&warrior, timer, step = std::move(step)]() mutable {
    if (!step()) TIMER::ObjRemoveTimer(&warrior, *timer);
  });
  warrior.GetCommandManager().RemoveByType(COMMAND::Type::Run);
}

struct Pulling {
  clsWarrior& warrior;
  EntityRef other;
  double share;
  double timeLeft;
  ArmatureRef tether{};
  Point3 goal{};
  Vector3 step{};

  // Answers whether there is any way left to go.
  bool Aim() {
    // The goal is kept so that a later frame can tell whether the other has moved.
    goal = other->GetPosition();
    const Vector3 way = goal - warrior.GetPosition();
    const auto [direction, length] = VECTOR::Normalize(way);
    // The footprint is taken off the way: a length of 10, a footprint of 2 and a share of 0.5
    // leave 4 to cover in the time left. When aimed again midway, the share applies to what
    // remains then.
    const double distance = length - other->GetContainLength(std::abs(way.x), std::abs(way.y), length);
    step = direction * stepFor(std::max(distance, 0.0) * share, timeLeft);
    return distance >= 0;
  }

  bool operator()() {
    // Subtracting frames leaves a trace of a second, which is not one more.
    if (timeLeft < kFrameSeconds / 1000) {
      ReleaseAndReset(tether);
      return false;
    }
    if (other->GetPosition() != goal) Aim();
    warrior.AddPosition(step);
    warrior.UpdateScreenStatus();
    if (tether) LayTether(*tether, warrior.GetSmittenPosition(), other->GetSmittenPosition());
    timeLeft -= kFrameSeconds;
    return true;
  }
};

}  // namespace

void Push(clsWarrior& warrior, Vector3 offset, double seconds) {
  // Turns the warrior's own forward and rear into field directions: an x of -2 becomes 2 *
  // RearSign, two toward its rear.
  offset.x *= -GRID::RearSign(warrior.GetCamp());
  const VECTOR::Way way = VECTOR::Normalize(offset);
  displace(warrior, [&warrior, left = way, step = stepFor(way.length, seconds)]() mutable {
    // The last step is cut to the remainder: a way of 1 in steps of 0.4 goes 0.4, 0.4, 0.2, and
    // the next frame finds nothing left and ends the move.
    const double length = std::min(step, left.length);
    warrior.AddPosition(left.direction * length);
    warrior.UpdateScreenStatus();
    left.length -= length;
    return length > 0;
  });
}

void Pull(clsWarrior& warrior, Entity& other, double seconds, double share, std::string_view tether) {
  Pulling pulling{warrior, Ref(&other), share, seconds};
  // A warrior already inside the footprint gets no tether and no timer, and keeps its run command.
  if (!pulling.Aim()) return;
  if (!tether.empty()) pulling.tether = CreateTether(tether);
  displace(warrior, std::move(pulling));
}

}  // namespace tormelix::BUFF
