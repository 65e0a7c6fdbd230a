// Things that a node does over time:
//   node->Run(act::Sequence({act::ScaleTo(0.05, 1.2), act::ScaleTo(0.05, 1), act::Call(done)}));
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/geometry.h"

namespace tormelix::engine {

class Node;

// A description, which may be copied and run on any number of nodes.
class Action {
 public:
  // One performance of an action on one node.
  class Playback {
   public:
    virtual ~Playback() = default;
    // Once it has finished, answers how much of `seconds` it did not need. A callback may raise `stopped`; nothing
    // more must happen then.
    virtual std::optional<double> Advance(Node& node, double seconds, const bool& stopped) = 0;
    // Back to as it was started, without touching the node, so that a repeat plays it again without making another.
    virtual void Rewind() = 0;
  };
  using Starter = std::function<std::unique_ptr<Playback>()>;

  explicit Action(Starter starter) : starter_(std::move(starter)) {}
  std::unique_ptr<Playback> Start() const { return starter_(); }

 private:
  Starter starter_;
};

namespace act {

// Maps the elapsed share of the time to the share of the way. An empty one is linear.
using Ease = std::function<double(double)>;

Ease EaseIn(double rate = 2);
Ease EaseOut(double rate = 2);
Ease EaseInOut(double rate = 2);
Ease SineIn();

// Calls `apply` each step with the share of the way, the last time with exactly 1.
Action Tween(double seconds, std::function<void(Node&, double)> apply, Ease ease = {});

// Moves add up with each other, and with changes of position made meanwhile.
Action MoveTo(double seconds, Vec2 position, Ease ease = {});
Action MoveBy(double seconds, Vec2 offset, Ease ease = {});
Action JumpTo(double seconds, Vec2 position, double height, int jumps = 1);
Action ScaleTo(double seconds, double scale, Ease ease = {});
Action ScaleTo(double seconds, Vec2 scale, Ease ease = {});
Action ScaleBy(double seconds, double factor, Ease ease = {});
// Takes the shorter way round.
Action RotateTo(double seconds, double degrees, Ease ease = {});
Action RotateBy(double seconds, double degrees, Ease ease = {});
// Fades start from the opacity that the node has.
Action FadeTo(double seconds, int opacity, Ease ease = {});
Action FadeIn(double seconds);
Action FadeOut(double seconds);
Action TintTo(double seconds, Color color, Ease ease = {});

Action Delay(double seconds);
Action Call(std::function<void()> function);
Action RemoveSelf();

Action Sequence(std::vector<Action> steps);
// Lasts as long as its longest part.
Action Parallel(std::vector<Action> parts);
Action Repeat(Action action, int times);
Action Forever(Action action);

}  // namespace act
}  // namespace tormelix::engine
