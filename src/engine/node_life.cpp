// What happens to nodes over time: notices, actions and listeners. Every callback may change the tree, so each loop
// here runs over a copy, and checks that its next element is still concerned.
#include <algorithm>
#include <utility>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/node.h"

namespace tormelix::engine {

struct Node::RunningAction {
  ActionId id;
  std::unique_ptr<Action::Playback> playback;
  bool stopped = false;
};

void Node::notify(Notice notice) {
  director_.Protected([&] { OnNotice(notice); });
  if (const auto handler = noticeHandler_) director_.Protected([&] { handler(notice); });
}

void Node::notifyChildren(void (Node::*notice)()) {
  for (const NodePtr& child : std::vector(children_)) {
    if (child->parent_ == this) (child.get()->*notice)();
  }
}

void Node::enter() {
  if (onStage_ || (parent_ && !parent_->onStage_)) return;
  onStage_ = true;
  notifyChildren(&Node::enter);
  if (onStage_) notify(Notice::Enter);
}

void Node::finishTransition() {
  if (!onStage_ || transitionFinished_) return;
  transitionFinished_ = true;
  notifyChildren(&Node::finishTransition);
  if (onStage_) notify(Notice::TransitionFinished);
}

void Node::exit() {
  if (!onStage_) return;
  onStage_ = transitionFinished_ = false;
  notifyChildren(&Node::exit);
  notify(Notice::Exit);
}

void Node::cleanUp() {
  StopAllActions();
  notifyChildren(&Node::cleanUp);
  notify(Notice::Cleanup);
}

ActionId Node::Run(const Action& action) {
  actions_.push_back(std::make_shared<RunningAction>(RunningAction{++lastActionId_, action.Start()}));
  wake();
  return lastActionId_;
}

bool Node::IsRunning(ActionId id) const {
  return std::ranges::find(actions_, id, &RunningAction::id) != actions_.end();
}

void Node::Stop(ActionId id) {
  const auto found = std::ranges::find(actions_, id, &RunningAction::id);
  if (found == actions_.end()) return;
  // What the action captured is destroyed only once the list is whole again.
  const std::shared_ptr<RunningAction> action = std::move(*found);
  actions_.erase(found);
  action->stopped = true;
}

void Node::StopAllActions() {
  for (const auto& action : std::exchange(actions_, {})) action->stopped = true;
}

void Node::SetUpdating(bool updating) {
  updating_ = updating;
  if (updating) wake();
}

void Node::wake() {
  for (Node* node = this; node && node->asleep_; node = node->parent_) {
    node->asleep_ = false;
    if (Node* parent = node->parent_) parent->slots_[parent->indexOf(*node)].asleep = false;
  }
}

void Node::collectActive(std::vector<Node*>& active) {
  const size_t before = active.size();
  if (!actions_.empty() || updating_) {
    active.push_back(this);
    collected_ = true;
  }
  for (size_t i = 0; i < children_.size(); ++i) {
    if (slots_[i].asleep) continue;
    Node& child = *children_[i];
    child.collectActive(active);
    slots_[i].asleep = child.asleep_;
  }
  asleep_ = active.size() == before;
}

void Node::step(double seconds) {
  collected_ = false;
  // An action may drop the last hold on its node; an Update that calls out keeps its node itself.
  const NodePtr self = actions_.empty() ? nullptr : shared_from_this();
  // Ids ascend, so walking by id survives any change to the list, and leaves new actions for the next step.
  const ActionId last = lastActionId_;
  for (ActionId done = 0; onStage_ && !paused_;) {
    const auto next = std::ranges::upper_bound(actions_, done, {}, &RunningAction::id);
    if (next == actions_.end() || (*next)->id > last) break;
    const std::shared_ptr<RunningAction> action = *next;
    done = action->id;
    // An action that throws is over.
    bool finished = true;
    director_.Protected([&] { finished = action->playback->Advance(*this, seconds, action->stopped).has_value(); });
    if (finished) Stop(action->id);
  }
  if (updating_ && onStage_ && !paused_) director_.Protected([&] { Update(seconds); });
}

std::shared_ptr<TouchListener> Node::AddTouchListener(TouchListener listener) {
  return touchListeners_.emplace_back(std::make_shared<TouchListener>(std::move(listener)));
}

void Node::RemoveTouchListeners() {
  // A touch that is under way may still hold a listener.
  for (const auto& listener : std::exchange(touchListeners_, {})) listener->enabled = false;
}

void Node::DropCallbacks() {
  // A callback may be this node's last holder.
  const NodePtr self = shared_from_this();
  StopAllActions();
  RemoveTouchListeners();
  noticeHandler_ = nullptr;
  OnDropCallbacks();
  notifyChildren(&Node::DropCallbacks);
}

}  // namespace tormelix::engine
