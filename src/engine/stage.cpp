/*
 * Scene changes happen in two steps. The public calls only edit the stack and set a fade going;
 * advance later brings shown_ into line with the top of the stack, at once without a fade and
 * otherwise when the screen is black.
 */
#include "engine/stage.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/error.h"

namespace tormelix::engine {

void Stage::Replace(NodePtr scene, double fadeSeconds) {
  Assert(scene, "cannot run a null scene");
  Pop();
  Push(std::move(scene), fadeSeconds);
}

void Stage::Push(NodePtr scene, double fadeSeconds) {
  Assert(scene && !scene->GetParent(), "a scene must be a node without a parent");
  // A scene that was popped and is pushed again before the next step must not be cleaned up.
  std::erase(discarded_, scene);
  stack_.push_back(std::move(scene));
  startFade(fadeSeconds);
}

void Stage::Pop() {
  if (stack_.empty()) return;
  discarded_.push_back(std::move(stack_.back()));
  stack_.pop_back();
  startFade(0);
}

void Stage::startFade(double seconds) {
  fadeSeconds_ = seconds;
  fadeElapsed_ = 0;
}

void Stage::advance(double seconds) {
  if (fadeSeconds_ > 0) fadeElapsed_ += seconds;
  // A fade of 1 second switches scenes at 0.5 and ends at 1.
  if (fadeElapsed_ < fadeSeconds_ / 2) return;
  showTop();
  if (fadeElapsed_ < fadeSeconds_) return;
  startFade(0);
  if (const NodePtr shown = shown_) shown->finishTransition();
}

void Stage::showTop() {
  // The notices may change the stack again; that is then the next step's work.
  const NodePtr top = stack_.empty() ? nullptr : stack_.back();
  // Emptying the list first leaves scenes that a notice pops for the next step, and keeps the loop
  // below from walking a list that changes.
  const std::vector<NodePtr> discarded = std::exchange(discarded_, {});
  const NodePtr previous = std::exchange(shown_, top);
  if (previous && previous != top) previous->exit();
  for (const NodePtr& scene : discarded) scene->cleanUp();
  if (top) top->enter();
}

// In a fade of 2 seconds this is 0.5 after 0.5 seconds, 1 after 1, and 0.5 again after 1.5.
double Stage::darkness() const { return fadeSeconds_ > 0 ? 1 - std::abs(2 * fadeElapsed_ / fadeSeconds_ - 1) : 0; }

void Stage::dropCallbacks() {
  for (const NodePtr& scene : stack_) scene->DropCallbacks();
  for (const NodePtr& scene : discarded_) scene->DropCallbacks();
}

}  // namespace tormelix::engine
