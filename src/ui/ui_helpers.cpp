/*
 * Sends widget touches through one handler to the callbacks stored with each widget, and holds
 * back clicks by comparing frame numbers. The rest adjusts looks, converts coordinates and
 * measures lists.
 */
#include "ui/ui_helpers.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/timer.h"
#include "engine/widgets/scroll_view.h"
#include "ui/proto.h"
#include "ui/shader.h"

namespace tormelix::UI_BASE {
namespace {

// A lock is the frame in which it was taken, and so lifts itself when the next one begins.
constexpr int64_t kNever = -1;

struct State {
  int64_t globalLockFrame = kNever;
};

// What a widget carries.
struct TouchState {
  std::map<engine::TouchPhase, TouchCb> callbacks;
  // Settled by the first callback registered on the widget, whichever phase it is for.
  bool obeysLocks = false;
  int64_t clickFrame = kNever;
};

// In frame 120 the first click stores 120 and passes, a second finds 120 and is refused, and one
// in frame 121 passes again. A click refused by the global lock does not use up the widget's own
// turn.
bool takeClick(TouchState& widget) {
  const int64_t frame = TIMER::GetMainFrameIndex();
  if (ModuleState<State>().globalLockFrame == frame) return false;
  return std::exchange(widget.clickFrame, frame) != frame;
}

void onTouch(engine::Widget& widget, const engine::Touch& touch) {
  TouchState& state = widget.Attached<TouchState>();
  // Only the end of a touch is subject to the locks; the other phases go straight to their
  // callbacks.
  if (touch.phase == engine::TouchPhase::Ended && state.obeysLocks && !takeClick(state)) return;
  // A copy, since the callback may replace itself.
  if (const TouchCb callback = state.callbacks[touch.phase]) callback(touch);
}

void listen(engine::Widget& widget, engine::TouchPhase phase, TouchCb callback, bool obeysLocks) {
  TouchState& state = widget.Attached<TouchState>();
  // An emptied callback keeps its map entry, so clearing one does not reopen this choice.
  if (state.callbacks.empty()) state.obeysLocks = obeysLocks;
  state.callbacks[phase] = std::move(callback);
  widget.SetTouchHandler(onTouch);
}

}  // namespace

void SetBtnClickedCB(engine::Widget& widget, ClickCb callback) {
  TouchCb onEnded;
  // An empty click callback stays empty, because a lambda around it would pass the check in
  // onTouch and then throw.
  if (callback) onEnded = [callback = std::move(callback)](const engine::Touch&) { callback(); };
  listen(widget, engine::TouchPhase::Ended, std::move(onEnded), true);
}

void SetTouchCb(engine::Widget& widget, engine::TouchPhase phase, TouchCb callback) {
  listen(widget, phase, std::move(callback), false);
}

void SetGlobalLock() { ModuleState<State>().globalLockFrame = TIMER::GetMainFrameIndex(); }

// The click that runs this has already passed takeClick, so the lock stops only those that come
// after it in the frame.
ClickCb Locked(ClickCb action) {
  return [action = std::move(action)] {
    SetGlobalLock();
    action();
  };
}

void SetCNodeGray(engine::Node& node, bool isGray) {
  // Turning grey off sets the normal program, not the one the node had before.
  SHADER::SetShaderProgram(node, isGray ? SHADER::TYPE_GRAY : SHADER::TYPE_NORMAL);
}

void SetCNodeColor(engine::Widget& widget, int r, int g, int b) { widget.SetImageTint(engine::Color::Of(r, g, b)); }

double GetWorldScale(const engine::Node& node) {
  // A node scaled 0.5 under a parent scaled 2 gives 1.
  return node.GetScale().x * (node.GetParent() ? GetWorldScale(*node.GetParent()) : 1);
}

engine::Vec2 ConvertToNodeSpace(const engine::Node& node, engine::Vec2 world) { return node.ToLocal(world); }
engine::Vec2 ConvertToWorldSpace(const engine::Node& node, engine::Vec2 local) { return node.ToWorld(local); }

void AddHeight(engine::Node& node, double growth) {
  node.SetSize({node.GetSize().width, node.GetSize().height + growth});
}

void RefreshLayoutSize(engine::Panel& layout) { layout.FitToChildren(); }
void RefreshScrollViewSize(engine::ScrollView& view) { view.FitContent(); }

double GetScrollPercentage(const engine::ScrollView& view, double distance) {
  if (view.GetDirection() == engine::ScrollDirection::Both) return 0;
  const auto length =
      view.GetDirection() == engine::ScrollDirection::Horizontal ? &engine::Size::width : &engine::Size::height;
  const double range = view.GetLaidOutContentSize().*length - view.GetSize().*length;
  // Content of 1000 in a view of 600 has a range of 400, so a distance of 100 gives 25. The result
  // is not clamped: 500 gives 125.
  return range < 0 ? 100 : range == 0 ? 0 : distance / range * 100;
}

std::vector<engine::Rect> RowsInView(const engine::ScrollView& view) {
  const engine::Rect shown = view.GetWorldBounds();
  std::vector<engine::Rect> rows;
  for (const engine::NodePtr& row : view.GetChildren()) {
    const engine::Rect box = row->GetWorldBounds();
    const double left = std::max(box.x, shown.x), right = std::min(box.Right(), shown.Right());
    const double bottom = std::max(box.y, shown.y), top = std::min(box.Top(), shown.Top());
    // A row from -20 to 60 in a view from 0 to 300 yields the part from 0 to 60. The strict
    // comparisons drop rows that merely touch the edge.
    if (row->IsShown() && left < right && bottom < top) rows.push_back({left, bottom, right - left, top - bottom});
  }
  return rows;
}

// The folder needs a slash on both sides, so a path that starts with "name/" does not match.
bool IsPictureOfWords(std::string_view file) { return file.find("/name/") != std::string_view::npos; }

void TryReleaseScrollViewChildren(engine::ScrollView& view) {
  // A copy, since a wrapper may take its node out as it goes.
  const std::vector<engine::NodePtr> children = view.GetChildren();
  for (const engine::NodePtr& child : children) {
    const auto wrapper = PROTO::GetObjByCProto(child.get());
    // The children before this one have already been released by then.
    if (!wrapper) Fail(child->Describe() + " has no wrapper");
    wrapper->Release();
  }
}

}  // namespace tormelix::UI_BASE
