/*
 * Builds the actions that nodes run, and plays them. A factory returns an Action that holds a
 * starter; starting it makes a playback, which keeps the progress of one performance apart from
 * the description. Tweens change the node, while sequences, parallels and repeats drive the
 * playbacks of other actions. Time flows through Advance: an unfinished playback uses up the whole
 * step and answers nothing, and a finished one answers the seconds left over, which a sequence or
 * repeat spends at once on what comes next, so that chained actions do not drift by a part of a
 * step.
 */
#include "engine/action.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/node.h"

namespace tormelix::engine::act {
namespace {

using Playback = Action::Playback;
using Leftover = std::optional<double>;

// Sums of 1/60 s fall a hair short of round durations, which must not cost another step.
constexpr double kTimeTolerance = 1e-9;

// `Apply` is given the node, the share of the way and whether this is the first step of a performance. Each playback
// has its own copy, so it may keep state, which it sets afresh on a first step.
template <class Apply>
class TweenPlayback : public Playback {
 public:
  TweenPlayback(double duration, Apply apply, Ease ease)
      : duration_(duration), apply_(std::move(apply)), ease_(std::move(ease)) {}

  Leftover Advance(Node& node, double seconds, const bool&) override {
    const bool first = std::exchange(fresh_, false);
    elapsed_ += seconds;
    if (elapsed_ + kTimeTolerance >= duration_) {
      // The end bypasses the ease, so the node arrives exactly even if the curve does not end at
      // 1.
      apply_(node, 1.0, first);
      // A tween of 0.04 s ends on its third step of 1/60 s with 0.01 s left. The tolerance may end
      // one slightly early, and the clamp keeps that from answering a negative time. A duration of
      // zero hands back the whole step.
      return std::clamp(elapsed_ - duration_, 0.0, seconds);
    }
    const double share = elapsed_ / duration_;
    apply_(node, ease_ ? ease_(share) : share, first);
    return {};
  }

  void Rewind() override {
    elapsed_ = 0;
    // What `Apply` remembers is not cleared here. The next step counts as a first one and reads
    // the node anew, so a repeated MoveBy goes on from where the last round ended.
    fresh_ = true;
  }

 private:
  double duration_;
  double elapsed_ = 0;
  bool fresh_ = true;
  Apply apply_;
  Ease ease_;
};

// Starts its steps as each one comes, and keeps them for a repeat.
class SequencePlayback : public Playback {
 public:
  explicit SequencePlayback(std::vector<Action> steps) : steps_(std::move(steps)), playbacks_(steps_.size()) {}

  Leftover Advance(Node& node, double seconds, const bool& stopped) override {
    // Several steps may finish in one call: a Call takes no time, so the step after it begins with
    // the same seconds. An empty sequence finishes at once and hands all of them back.
    for (; index_ < steps_.size() && !stopped; ++index_) {
      std::unique_ptr<Playback>& step = playbacks_[index_];
      if (!step) step = steps_[index_].Start();
      const Leftover leftover = step->Advance(node, seconds, stopped);
      if (!leftover) return {};
      seconds = *leftover;
    }
    return seconds;
  }

  void Rewind() override {
    for (const std::unique_ptr<Playback>& step : playbacks_) {
      // Steps that were not reached yet have no playback.
      if (step) step->Rewind();
    }
    index_ = 0;
  }

 private:
  // Must stand before `playbacks_`, which takes its size from it: members are built in the order
  // of their declaration.
  std::vector<Action> steps_;
  std::vector<std::unique_ptr<Playback>> playbacks_;
  size_t index_ = 0;
};

class ParallelPlayback : public Playback {
 public:
  explicit ParallelPlayback(const std::vector<Action>& parts) {
    for (const Action& part : parts) parts_.push_back({part.Start()});
  }

  Leftover Advance(Node& node, double seconds, const bool& stopped) override {
    // The part that ends last leaves the least time. If parts of 0.04 s and 0.045 s both end on
    // the third step of 1/60 s, they leave 0.01 s and 0.005 s, and the whole answers 0.005 s.
    // Parts that ended in earlier steps are skipped and have no say.
    double leastLeftover = seconds;
    for (Part& part : parts_) {
      if (stopped) break;
      if (part.finished) continue;
      if (const Leftover leftover = part.playback->Advance(node, seconds, stopped)) {
        leastLeftover = std::min(leastLeftover, *leftover);
        part.finished = true;
      }
    }
    return std::ranges::all_of(parts_, &Part::finished) ? Leftover(leastLeftover) : std::nullopt;
  }

  void Rewind() override {
    for (Part& part : parts_) {
      part.playback->Rewind();
      part.finished = false;
    }
  }

 private:
  struct Part {
    std::unique_ptr<Playback> playback;
    bool finished = false;
  };
  std::vector<Part> parts_;
};

// Plays one performance of its action over and over, rewinding it after each.
class RepeatPlayback : public Playback {
 public:
  // Without a count it never ends.
  RepeatPlayback(const Action& action, std::optional<int> times)
      : playback_(action.Start()), times_(times), timesLeft_(times) {}

  Leftover Advance(Node& node, double seconds, const bool& stopped) override {
    // A count of zero or less plays nothing and hands back all the time. Repeat of a Call with a
    // count of 3 makes all three calls in one step.
    while (!stopped && (!timesLeft_ || *timesLeft_ > 0)) {
      // True if this round begins in this very call. A round carried over from an earlier step has
      // used time already, so it must not be taken for one that needs none.
      const bool fresh = !midway_;
      midway_ = true;
      const Leftover leftover = playback_->Advance(node, seconds, stopped);
      if (!leftover) return {};
      midway_ = false;
      playback_->Rewind();
      if (timesLeft_) --*timesLeft_;
      // An endless action that takes no time gets one turn a step.
      if (!timesLeft_ && fresh && *leftover >= seconds) return {};
      seconds = *leftover;
    }
    return seconds;
  }

  void Rewind() override {
    playback_->Rewind();
    midway_ = false;
    timesLeft_ = times_;
  }

 private:
  std::unique_ptr<Playback> playback_;
  std::optional<int> times_, timesLeft_;
  bool midway_ = false;
};

// The arguments are copied into each playback and not moved, because one description may be
// started many times. That also gives every playback its own copy of a tween's mutable state.
template <class Kind, class... Args>
Action make(Args... args) {
  return Action([... args = std::move(args)] { return std::make_unique<Kind>(args...); });
}

template <class Apply>
Action makeTween(double seconds, Apply apply, Ease ease = {}) {
  return make<TweenPlayback<Apply>>(seconds, std::move(apply), std::move(ease));
}

// Reads a property when the action starts; `write` is given that first value and the share of the way.
template <class Value, class Write>
Action tweenFrom(double seconds, Value (Node::*read)() const, Write write, Ease ease) {
  const auto apply = [read, write, from = Value()](Node& node, double share, bool first) mutable {
    if (first) from = (node.*read)();
    write(node, from, share);
  };
  return makeTween(seconds, apply, std::move(ease));
}

// `path` gives the position from the start and the share of the way. What others move the node by is carried along.
template <class Path>
Action travel(double seconds, Path path, Ease ease) {
  // `drift` is what others have moved the node by since this action last placed it. Say the path
  // stood at 50 and the node is now at 58: the drift is 8, and when the path reaches 60 the node
  // goes to 68. The next step finds the same 8 again, so it needs no sum of its own. For the same
  // reason a MoveTo ends at its target plus the drift.
  const auto apply = [path, start = Vec2(), last = Vec2()](Node& node, double share, bool first) mutable {
    if (first) start = last = node.GetPosition();
    const Vec2 drift = node.GetPosition() - last;
    last = path(start, share);
    node.SetPosition(last + drift);
  };
  return makeTween(seconds, apply, std::move(ease));
}

Vec2 blend(Vec2 from, Vec2 to, double share) {
  return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}
// Rounds to the nearest whole number, so 0 to 255 is 128 halfway, and a share of 1 gives `to`
// exactly.
int blend(int from, int to, double share) { return static_cast<int>(std::lround(std::lerp(from, to, share))); }
void setScale(Node& node, Vec2 scale) { node.SetScale(scale.x, scale.y); }

}  // namespace

Ease EaseIn(double rate) {
  return [rate](double t) { return std::pow(t, rate); };
}

Ease EaseOut(double rate) {
  return [rate](double t) { return 1 - std::pow(1 - t, rate); };
}

Ease EaseInOut(double rate) {
  // Two mirrored halves that meet at 0.5. With rate 2, a quarter of the time gives 0.125 of the
  // way and three quarters give 0.875.
  return [rate](double t) { return t < 0.5 ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; };
}

Ease SineIn() {
  return [](double t) { return 1 - std::cos(t * std::numbers::pi / 2); };
}

Action Tween(double seconds, std::function<void(Node&, double)> apply, Ease ease) {
  return makeTween(
      seconds, [apply = std::move(apply)](Node& node, double share, bool) { apply(node, share); }, std::move(ease));
}

Action MoveTo(double seconds, Vec2 position, Ease ease) {
  return travel(
      seconds, [=](Vec2 start, double share) { return blend(start, position, share); }, std::move(ease));
}

Action MoveBy(double seconds, Vec2 offset, Ease ease) {
  return travel(
      seconds, [=](Vec2 start, double share) { return start + offset * share; }, std::move(ease));
}

Action JumpTo(double seconds, Vec2 position, double height, int jumps) {
  const auto path = [=](Vec2 start, double share) {
    // The share within the current jump. The lift is a parabola that is zero at both ends and
    // reaches `height` in the middle: with two jumps the peaks are at shares 0.25 and 0.75. At
    // share 1 fmod gives 0, so the node lands on the target itself.
    const double ofJump = std::fmod(share * jumps, 1);
    return blend(start, position, share) + Vec2{0, height * 4 * ofJump * (1 - ofJump)};
  };
  return travel(seconds, path, {});
}

Action ScaleTo(double seconds, double scale, Ease ease) {
  return ScaleTo(seconds, Vec2{scale, scale}, std::move(ease));
}

Action ScaleTo(double seconds, Vec2 scale, Ease ease) {
  const auto write = [=](Node& node, Vec2 from, double share) { setScale(node, blend(from, scale, share)); };
  return tweenFrom(seconds, &Node::GetScale, write, std::move(ease));
}

Action ScaleBy(double seconds, double factor, Ease ease) {
  // The target is worked out from the scale at the start, not the current one: 1.5 by a factor of
  // 2 ends at 3, without compounding from step to step.
  const auto write = [=](Node& node, Vec2 from, double share) { setScale(node, blend(from, from * factor, share)); };
  return tweenFrom(seconds, &Node::GetScale, write, std::move(ease));
}

Action RotateTo(double seconds, double degrees, Ease ease) {
  const auto write = [=](Node& node, double from, double share) {
    // remainder gives the signed way between -180 and 180, and counting back from the target makes
    // the last step set exactly `degrees`. From 350 to 10 the way is 20, so the rotation runs from
    // -10, the same direction as 350, up to 10.
    node.SetRotation(degrees - std::remainder(degrees - from, 360) * (1 - share));
  };
  return tweenFrom(seconds, &Node::GetRotation, write, std::move(ease));
}

Action RotateBy(double seconds, double degrees, Ease ease) {
  // The angle is not reduced, so 720 makes two full turns.
  const auto write = [=](Node& node, double from, double share) { node.SetRotation(from + degrees * share); };
  return tweenFrom(seconds, &Node::GetRotation, write, std::move(ease));
}

Action FadeTo(double seconds, int opacity, Ease ease) {
  const auto write = [=](Node& node, int from, double share) { node.SetOpacity(blend(from, opacity, share)); };
  return tweenFrom(seconds, &Node::GetOpacity, write, std::move(ease));
}

Action FadeIn(double seconds) { return FadeTo(seconds, 255); }

Action FadeOut(double seconds) { return FadeTo(seconds, 0); }

Action TintTo(double seconds, Color color, Ease ease) {
  // Only red, green and blue are blended; the alpha of `color` is not read.
  const auto write = [=](Node& node, Color from, double share) {
    node.SetColor(
        Color::Of(blend(from.r, color.r, share), blend(from.g, color.g, share), blend(from.b, color.b, share)));
  };
  return tweenFrom(seconds, &Node::GetColor, write, std::move(ease));
}

Action Delay(double seconds) {
  return makeTween(seconds, [](Node&, double, bool) {});
}

Action Call(std::function<void()> function) {
  // With no duration this runs once, on the first step that reaches it. An empty function is
  // allowed and does nothing.
  return makeTween(0, [function = std::move(function)](Node&, double, bool) {
    if (function) function();
  });
}

Action RemoveSelf() {
  return makeTween(0, [](Node& node, double, bool) { node.RemoveFromParent(); });
}

Action Sequence(std::vector<Action> steps) { return make<SequencePlayback>(std::move(steps)); }

Action Parallel(std::vector<Action> parts) { return make<ParallelPlayback>(std::move(parts)); }

Action Repeat(Action action, int times) { return make<RepeatPlayback>(std::move(action), std::optional(times)); }

// An absent count means endless, unlike zero, which would end at once.
Action Forever(Action action) { return make<RepeatPlayback>(std::move(action), std::optional<int>()); }

}  // namespace tormelix::engine::act
