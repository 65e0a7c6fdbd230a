// Which scene shows, and the change from one to the next.
#pragma once

#include <vector>

#include "engine/node.h"

namespace tormelix::engine {

// The stack of scenes; any node can be one. The stack changes at once, and the screen follows when the director next
// steps, so a scene can be filled after it was pushed. A fade goes through black, and takes no touches meanwhile.
class Stage {
 public:
  // Also runs the first scene.
  void Replace(NodePtr scene, double fadeSeconds = 0);
  void Push(NodePtr scene, double fadeSeconds = 0);
  void Pop();

  // The top of the stack, and the scene that is on stage. Either may be null.
  Node* GetTop() const { return stack_.empty() ? nullptr : stack_.back().get(); }
  Node* GetShown() const { return shown_.get(); }
  bool IsInTransition() const { return fadeSeconds_ > 0 || GetTop() != GetShown(); }

 private:
  friend class Director;

  void startFade(double seconds);
  void advance(double seconds);
  void showTop();
  // From 0, no fade, to 1, black.
  double darkness() const;
  void dropCallbacks();

  std::vector<NodePtr> stack_;
  // Scenes that have left the stack, and wait for their clean-up.
  std::vector<NodePtr> discarded_;
  NodePtr shown_;
  double fadeSeconds_ = 0;
  double fadeElapsed_ = 0;
};

}  // namespace tormelix::engine
