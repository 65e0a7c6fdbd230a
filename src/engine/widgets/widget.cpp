/*
 * Gives widgets their size, picture and touch handling. A touch starts by holding the scroll views
 * from the widget outwards, may pass to one of them once it counts as a drag, and finally lets
 * them all go. If a view further out takes it, the widget hears Cancelled and nothing more of that
 * touch. A size that was set outright wins over the one that a picture suggests.
 */
#include "engine/widgets/widget.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "base/error.h"
#include "engine/director.h"
#include "engine/widgets/scroll_view.h"

namespace tormelix::engine {
namespace {

// How far a touch must travel before it counts as a drag.
constexpr double kDragDistance = 12;
// The least opacity, of full, at which a widget that hits by its picture takes a touch: a tenth, so that a soft edge
// counts.
constexpr double kPictureLeastOpacity = 0.1;

}  // namespace

bool Widget::Accepts(Vec2 world) const {
  if (!touchable_ || !HitTest(world) || !IsShown()) return false;
  if (alphaTouch_ && !isOpaqueAt(world)) return false;
  // A disabled container turns off everything inside it, whereas `touchable_` counts for the
  // widget alone. Ancestors that are not widgets are passed over.
  for (const Node* node = this; node; node = node->GetParent()) {
    const auto* widget = dynamic_cast<const Widget*>(node);
    if (widget && !widget->enabled_) return false;
  }
  return true;
}

// The picture stretches over the box, so a point of the box maps to a pixel of the frame's region.
bool Widget::isOpaqueAt(Vec2 world) const {
  const Size size = GetSize();
  // Without a picture or an area the whole box counts, which also keeps the division below from
  // dividing by 0.
  if (!picture_.frame || size.width <= 0 || size.height <= 0) return true;
  const Vec2 local = ToLocal(world);
  // The point goes over as shares of the box: (50, 20) in a box of 200 by 80 is (0.25, 0.25).
  return GetDirector().GetResources().IsOpaqueAt(picture_.frame, {local.x / size.width, local.y / size.height}, 1,
                                                 kPictureLeastOpacity);
}

Frame Widget::LoadFrame(std::string_view image) const { return GetDirector().GetResources().GetFrame(image); }

void Widget::SetImage(std::string_view image) { SetFrame(LoadFrame(image)); }

std::string_view Widget::GetImageFile() const {
  return picture_.frame.texture ? std::string_view(picture_.frame.texture->GetFile()) : std::string_view();
}

void Widget::SetFrame(Frame frame) {
  picture_.frame = std::move(frame);
  // An empty frame leaves the size as it was.
  if (picture_.frame) SuggestSize(picture_.frame.size);
}

void Widget::SetDimmedImage(std::string_view image) { dimmedFrame_ = LoadFrame(image); }

void Widget::SetSize(Size size) {
  // Set even if the size stays the same, so that later pictures no longer change it.
  sizeFixed_ = true;
  resize(size);
}

void Widget::SuggestSize(Size size) {
  if (!sizeFixed_) resize(size);
}

void Widget::resize(Size size) {
  // An unchanged size does not reach OnResized, so nothing is laid out again. When OnResized does
  // run, GetSize already gives the new size.
  if (size == GetSize()) return;
  Node::SetSize(size);
  OnResized();
}

void Widget::SetText(std::string) { Fail(fmt::format("\"{}\" cannot show a text", Describe())); }

Paint Widget::WidgetPaint(const DrawContext& context) const {
  Paint paint = PaintFor(context);
  paint.grey = dimmed_;
  return paint;
}

void Widget::Draw(Renderer& renderer, const DrawContext& context) const {
  const Rect box = Rect::Of(GetSize());
  if (fill_.a > 0) renderer.DrawSolid(Quad::Of(box, context.transform), fill_ * context.color);

  Paint paint = WidgetPaint(context);
  const Frame* stateFrame = GetStateFrame();
  // A dimmed picture of its own outranks the state's picture and is drawn without the grey.
  if (dimmed_ && dimmedFrame_) {
    stateFrame = &dimmedFrame_;
    paint.grey = false;
  }
  if (!stateFrame) return picture_.Draw(renderer, box, context.transform, paint);
  // The state's frame takes over the slicing and tint of the main picture.
  Picture{*stateFrame, picture_.slice, picture_.tint}.Draw(renderer, box, context.transform, paint);
}

void Widget::OnNotice(Notice notice) {
  if (notice == Notice::Exit) endGesture();
}

void Widget::handleTouch(const Touch& touch) {
  switch (touch.phase) {
    case TouchPhase::Began: return beginGesture(touch);
    case TouchPhase::Moved: return continueGesture(touch);
    case TouchPhase::Ended:
    case TouchPhase::Cancelled: {
      // Read before endGesture, which resets `gesture_`; the handler then runs with the gesture
      // already over. A touch lifted outside the widget is reported as Cancelled.
      const bool active = gesture_.active;
      endGesture();
      const bool tapped = touch.phase == TouchPhase::Ended && Accepts(touch.position);
      if (active) report(touch, tapped ? TouchPhase::Ended : TouchPhase::Cancelled);
    }
  }
}

void Widget::beginGesture(const Touch& touch) {
  gesture_ = Gesture{.active = true, .pressed = true};
  // Goes outwards, so the innermost view is later offered the drag first. Views that refuse the
  // hold are not listed, and a widget that keeps its touch holds none.
  for (Node* node = this; node && !keepsTouch_; node = node->GetParent()) {
    auto* view = dynamic_cast<ScrollView*>(node);
    if (view && view->hold()) gesture_.watchers.push_back(Share(*view));
  }
  report(touch, TouchPhase::Began);
}

void Widget::continueGesture(const Touch& touch) {
  // Decided once, when the touch is more than 12 from its start: (8, 9) away is about 12.04 and
  // counts. If no view wants the drag then, none is asked again.
  const bool decidesNow = !gesture_.decided && (touch.position - touch.start).Length() > kDragDistance;
  if (decidesNow) offerToScrollViews(touch);
  // The view catches up with the way that the touch went before it counted as a drag.
  if (const auto scroller = gesture_.scroller.lock())
    scroller->drag(decidesNow ? touch.start : touch.previous, touch.position);
  // Past this point only if no outer view has taken the touch; that view has been dragged above.
  if (!gesture_.active) return;
  gesture_.pressed = HitTest(touch.position);
  report(touch, TouchPhase::Moved);
}

void Widget::offerToScrollViews(const Touch& touch) {
  gesture_.decided = true;
  if (keepsTouch_) return;
  for (const auto& watcher : gesture_.watchers) {
    const auto view = watcher.lock();
    if (!view || !view->wantsDrag(touch.position - touch.start)) continue;
    gesture_.scroller = view;
    // A scroll view that was itself touched goes on getting Moved while it scrolls.
    if (view.get() == this) return;
    gesture_.active = gesture_.pressed = false;
    return report(touch, TouchPhase::Cancelled);
  }
}

void Widget::endGesture() {
  // Emptied first, so a second call finds nobody to let go. Each view that was held is released,
  // not just the one that scrolled.
  const Gesture ended = std::exchange<Gesture>(gesture_, {});
  for (const auto& watcher : ended.watchers) {
    if (const auto view = watcher.lock()) view->letGo();
  }
}

void Widget::report(Touch touch, TouchPhase phase) {
  touch.phase = phase;
  // The widget's own reaction comes before that of the handler set from outside.
  OnTouch(touch);
  if (const TouchHandler handler = touchHandler_.Get()) handler(*this, touch);
}

Image::Image(Director& director, std::string_view image) : Widget(director) {
  SetAnchor({0.5, 0.5});
  SetImage(image);
}

}  // namespace tormelix::engine
