// What screens do to layout widgets: clicks and their locks, looks, and the sizes of lists.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/touch.h"

namespace tormelix::engine {
class Node;
class Panel;
class ScrollView;
class Widget;
}  // namespace tormelix::engine

namespace tormelix::UI_BASE {

using ClickCb = std::function<void()>;
using TouchCb = std::function<void(const engine::Touch&)>;

// Runs when a touch ends on the widget: once a frame at most, and not under the global lock. The widget must be
// touchable. Inside a screen prefer its methods of the same names, whose callbacks may capture `this`.
void SetBtnClickedCB(engine::Widget& widget, ClickCb callback);
// One callback for each phase. A widget that got one of these before any click callback ignores both locks.
void SetTouchCb(engine::Widget& widget, engine::TouchPhase phase, TouchCb callback);
// Refuses every click until the next frame.
void SetGlobalLock();
// The action, which refuses the other clicks of the rest of its frame.
ClickCb Locked(ClickCb action);

void SetCNodeGray(engine::Node& node, bool isGray);
// Tints the widget's own picture, not its children.
void SetCNodeColor(engine::Widget& widget, int r, int g, int b);

// The product of the horizontal scales of the node and its ancestors.
double GetWorldScale(const engine::Node& node);
engine::Vec2 ConvertToNodeSpace(const engine::Node& node, engine::Vec2 world);
engine::Vec2 ConvertToWorldSpace(const engine::Node& node, engine::Vec2 local);

void AddHeight(engine::Node& node, double growth);
// Both make the container as long as its children together.
void RefreshLayoutSize(engine::Panel& layout);
void RefreshScrollViewSize(engine::ScrollView& view);
// The percentage at which the content has scrolled by `distance`; 100 for content shorter than the view.
double GetScrollPercentage(const engine::ScrollView& view, double distance);
// Of each shown row of the list, the part that stands in its view, in world coordinates; none for a row out of view.
std::vector<engine::Rect> RowsInView(const engine::ScrollView& view);
// Whether the picture is of words: a mode's name, say, drawn in its own lettering. Such pictures lie in folders called
// name.
bool IsPictureOfWords(std::string_view file);
// Releases the wrapper of every child. The caller removes the children afterwards.
void TryReleaseScrollViewChildren(engine::ScrollView& view);

}  // namespace tormelix::UI_BASE
