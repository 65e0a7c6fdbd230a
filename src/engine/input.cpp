/*
 * Offers a new touch to the listeners and widgets of the shown scene from the top down, and keeps
 * those that claim it. Later moves and the end go to these claimants alone, even when the pointer
 * has left them. Keys go to the focused field and then to the key listeners, and typed text goes
 * to the field alone.
 */
#include "engine/input.h"

#include <utility>

#include "engine/director.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_field.h"

namespace tormelix::engine {

bool Input::Hearer::Covers(Vec2 position) const {
  // A hearer shares ownership of its node, so the node may have left the stage during this same
  // touch and still be alive here.
  if (!node->IsOnStage()) return false;
  if (!listener) return AsWidget().Accepts(position);
  return listener->enabled && (!listener->covers || listener->covers(position));
}

// A listener without `began` claims the touch unasked, and so does a widget.
bool Input::Hearer::Claims(Touch& touch) const {
  if (listener) return !listener->began || listener->began(touch);
  AsWidget().handleTouch(touch);
  return true;
}

void Input::Hearer::Hear(Touch& touch) const {
  if (!node->IsOnStage()) return;
  if (!listener) return AsWidget().handleTouch(touch);
  const auto& function = touch.phase == TouchPhase::Moved   ? listener->moved
                         : touch.phase == TouchPhase::Ended ? listener->ended
                                                            : listener->cancelled;
  if (listener->enabled && function) function(touch);
}

Widget& Input::Hearer::AsWidget() const { return static_cast<Widget&>(*node); }

// Lists hearers from front to back, which relies on the children being sorted by z-order. With
// children at -1, 0 and 2 the order is 2, 0, the node itself, then -1. Hidden branches are walked
// too, for listeners that hear while hidden.
void Input::collectHearers(Node& node, bool hidden, std::vector<Hearer>& hearers) {
  hidden = hidden || !node.IsVisible();
  auto child = node.children_.rbegin();
  for (; child != node.children_.rend() && (*child)->GetZOrder() >= 0; ++child)
    collectHearers(**child, hidden, hearers);
  for (const auto& listener : node.touchListeners_) {
    if (!hidden || listener->whileHidden) hearers.push_back({node.shared_from_this(), listener});
  }
  const auto* widget = dynamic_cast<Widget*>(&node);
  if (!hidden && widget && widget->IsTouchable()) hearers.push_back({node.shared_from_this(), nullptr});
  for (; child != node.children_.rend(); ++child) collectHearers(**child, hidden, hearers);
}

std::vector<Input::Hearer> Input::hearers() const {
  std::vector<Hearer> result;
  const Stage& stage = director_.GetStage();
  if (stage.GetShown() && !stage.IsInTransition()) collectHearers(*stage.GetShown(), false, result);
  return result;
}

std::vector<Input::Hearer> Input::hearersAt(Vec2 position) const {
  std::vector<Hearer> result;
  for (const Hearer& hearer : hearers()) {
    if (!hearer.Covers(position)) continue;
    result.push_back(hearer);
    if (hearer.Swallows()) break;
  }
  return result;
}

std::vector<Node*> Input::NodesAt(Vec2 position) const {
  std::vector<Node*> nodes;
  for (const Hearer& hearer : hearersAt(position)) nodes.push_back(hearer.node.get());
  return nodes;
}

Widget* Input::WidgetAt(Vec2 position) const {
  const std::vector<Hearer> reached = hearersAt(position);
  // A widget always swallows, so it can only be the last one reached.
  return reached.empty() || reached.back().listener ? nullptr : &reached.back().AsWidget();
}

void Input::TouchBegan(Vec2 position) {
  // There is one touch at a time: claimants of a touch that never ended are let go before the next
  // begins.
  TouchCancelled();
  // The box that holds a field counts as part of it, since an editor takes the field's touches there.
  if (const auto field = focus_.lock()) {
    director_.Protected([&] {
      const Widget* pressed = WidgetAt(position);
      // A press that reaches no widget, or ends at a listener, also takes the keyboard away.
      if (!pressed || (pressed != field.get() && pressed != field->GetParent())) field->DetachKeyboard();
    });
  }

  start_ = last_ = position;
  Touch touch{TouchPhase::Began, position, position, position};
  // The list is made once, before any handler runs, so handlers may change the tree; Covers is
  // asked afresh for each hearer.
  for (const Hearer& hearer : hearers()) {
    bool claimed = false;
    director_.Protected([&] {
      if (!hearer.Covers(position)) return;
      // One that throws keeps the touch, lest it fall through to whatever lies beneath.
      claimed = true;
      claimed = hearer.Claims(touch);
    });
    if (claimed) claimants_.push_back(hearer);
    if (touch.stopped || (claimed && hearer.Swallows())) break;
  }
}

void Input::TouchMoved(Vec2 position) {
  if (position != last_) deliver(TouchPhase::Moved, position);
}

void Input::TouchEnded(Vec2 position) { deliver(TouchPhase::Ended, position); }

void Input::TouchCancelled() { deliver(TouchPhase::Cancelled, last_); }

void Input::deliver(TouchPhase phase, Vec2 position) {
  // The exchange hands the touch the previous position while storing the new one, so `last_` is up
  // to date before any handler runs.
  Touch touch{phase, position, std::exchange(last_, position), start_};
  // Moves go over a copy. The other phases empty the member first, so a handler that calls back
  // into this class finds no touch down.
  const std::vector<Hearer> claimants = phase == TouchPhase::Moved ? claimants_ : std::exchange(claimants_, {});
  for (const Hearer& claimant : claimants) {
    director_.Protected([&] { claimant.Hear(touch); });
    // If the second of three claimants stops an Ended touch, the third hears Cancelled; if it
    // stops a move, the third hears nothing of that move.
    if (!touch.stopped) continue;
    if (phase == TouchPhase::Moved) break;
    // Otherwise those beneath would stay pressed for good.
    touch.phase = TouchPhase::Cancelled;
  }
}

void Input::Wheel(Vec2 position, double notches) {
  director_.Protected([&] {
    for (Node* node = WidgetAt(position); node; node = node->GetParent()) {
      auto* view = dynamic_cast<ScrollView*>(node);
      // A view that returns false leaves the notches to the next scroll view outward.
      if (view && view->wheel(notches)) return;
    }
  });
}

void Input::Key(KeyEvent event) {
  if (const auto field = focus_.lock(); field && event.pressed)
    director_.Protected([&] { field->pressKey(event.code); });
  // Over a copy, since a listener may add and remove others.
  for (const auto& listener : std::map(keyListeners_)) {
    // A listener removed by an earlier one is skipped, and one added meanwhile waits for the next
    // event. Ids are not reused, so a newcomer cannot pass for a removed one.
    if (keyListeners_.contains(listener.first)) director_.Protected([&] { listener.second(event); });
  }
}

void Input::Type(std::string_view text) {
  if (const auto field = focus_.lock()) director_.Protected([&] { field->insert(text); });
}

void Input::Compose(std::string_view text) {
  if (const auto field = focus_.lock()) field->compose(text);
}

int Input::AddKeyListener(std::function<void(KeyEvent)> listener) {
  keyListeners_.emplace(++lastKeyListenerId_, std::move(listener));
  return lastKeyListenerId_;
}

}  // namespace tormelix::engine
