/*
 * Moves a content panel within a view by drags, coasting, the wheel, timed glides and direct
 * jumps. A touch goes from `hold` through `drag` to `letGo`, after which Update coasts until the
 * content is nearly still; a running glide takes precedence over both. These moves all end in
 * `moveTo`, which sets the position and tells the handler, while SetContentSize places the content
 * silently. Between its ends, the position runs from minus the range to 0 on each axis.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tormelix::engine {
namespace {

// Past an end, the content follows the finger by this share.
constexpr double kOverdragShare = 0.4;
// What is left after one step: of the speed within the ends, of the speed past them, and of the distance past them.
constexpr double kFriction = 0.95;
constexpr double kOvershootFriction = 0.55;
constexpr double kSpring = 0.8;
// In units a second.
constexpr double kTopSpeed = 4000;
constexpr double kRestingSpeed = 15;
// A length, not a speed: coasting ends once the content is both this near to its bounds and slower
// than kRestingSpeed.
constexpr double kRestingDistance = 0.5;
// How far one notch of the wheel moves the content, and how long that takes.
constexpr double kWheelDistance = 90;
constexpr double kWheelSeconds = 0.12;

// Lets `drag` and `coast` treat x and y alike in one loop.
constexpr double Vec2::*kAxes[] = {&Vec2::x, &Vec2::y};

}  // namespace

// Tells the view when the children change, after the panel has placed them. SetArrangement comes
// this way too, so a ListView also refits when its gap or padding changes. The cast relies on the
// parent, if there is one, being a ScrollView.
class ScrollView::Content : public Panel {
 public:
  using Panel::Panel;

 protected:
  void OnChildrenChanged() override {
    Panel::OnChildrenChanged();
    // Somebody may hold the content longer than its view.
    if (auto* view = static_cast<ScrollView*>(GetParent())) view->OnContentChanged();
  }
};

ScrollView::ScrollView(Director& director, ScrollDirection direction) : Widget(director), settings_{direction} {
  SetTouchable(true);
  SetClipping(true);
  SetUpdating(true);
  adopt(std::make_shared<Content>(director));
}

// The copy gets a Content of its own and starts at rest: a hold, a glide, the velocity and the
// scroll handler are not carried over.
ScrollView::ScrollView(const ScrollView& other)
    : Widget(other),
      settings_(other.settings_),
      viewSize_(other.viewSize_),
      wantedContentSize_(other.wantedContentSize_) {
  adopt(std::make_shared<Content>(static_cast<const Content&>(*other.content_)));
}

void ScrollView::adopt(std::shared_ptr<Panel> content) {
  // `content_` does not own the panel, and must be read before the move empties `content`.
  content_ = content.get();
  HostChildrenIn(std::move(content));
}

void ScrollView::SetContentSize(Size size) {
  wantedContentSize_ = size;
  // Uses the old view height, since GetSize may already give the new one. With content 1000 high
  // in a view of 400 and y at -500, 100 lies above the view; if the content grows to 1200, y
  // becomes 400 + 100 - 1200 = -700, and 100 still does.
  const double aboveView = GetContentPosition().y + GetContentSize().height - viewSize_.height;
  viewSize_ = GetSize();
  content_->SetSize({std::max(size.width, viewSize_.width), std::max(size.height, viewSize_.height)});
  const Vec2 position{GetContentPosition().x, viewSize_.height + aboveView - GetContentSize().height};
  // While held or coasting, the content may lie past an end, and clamping would make it snap back.
  content_->SetPosition(motion_ == Motion::Resting ? clamped(position) : position);
}

void ScrollView::FitContent() {
  // A grid's lines run across the direction; any other children count as one line along it.
  const auto measure = [&](Flow along) {
    return content_->MeasureChildren(content_->GetArrangement().perLine > 0 ? content_->GetFlow() : along);
  };
  // Across the direction this asks for 0, which SetContentSize raises to the size of the view.
  const Vec2 needed = alongDirection({measure(Flow::Horizontal).width, measure(Flow::Vertical).height});
  SetContentSize({needed.x, needed.y});
}

void ScrollView::OnResized() { SetContentSize(wantedContentSize_); }

Vec2 ScrollView::alongDirection(Vec2 offset) const {
  return {GetDirection() == ScrollDirection::Vertical ? 0 : offset.x,
          GetDirection() == ScrollDirection::Horizontal ? 0 : offset.y};
}

Vec2 ScrollView::range() const {
  return {GetContentSize().width - GetSize().width, GetContentSize().height - GetSize().height};
}

Vec2 ScrollView::clamped(Vec2 position) const {
  // The minimum comes last, so that content smaller than its view, whose range is negative, lands
  // on 0.
  return {std::min(std::max(position.x, -range().x), 0.0), std::min(std::max(position.y, -range().y), 0.0)};
}

Vec2 ScrollView::positionAt(double percent) const {
  // With a vertical range of 600, 25 percent is 150 scrolled, so y is 150 - 600 = -450. The x axis
  // starts at 0 and goes negative instead.
  const Vec2 scrolled = alongDirection(range() * (std::clamp(percent, 0.0, 100.0) / 100));
  return {-scrolled.x, scrolled.y - range().y};
}

double ScrollView::GetPercent() const {
  // Clamped, so content pulled past an end still reads as 0 or 100. With both directions the
  // percentage is that of y, and without room to scroll it is 0.
  const Vec2 position = clamped(GetContentPosition());
  if (GetDirection() == ScrollDirection::Horizontal) return range().x > 0 ? -position.x / range().x * 100 : 0;
  return range().y > 0 ? (position.y + range().y) / range().y * 100 : 0;
}

void ScrollView::SetContentPosition(Vec2 position) {
  halt();
  moveTo(position);
}

void ScrollView::JumpToPercent(double percent) { SetContentPosition(positionAt(percent)); }

void ScrollView::ScrollToPercent(double percent, double seconds) { glideTo(positionAt(percent), seconds); }

void ScrollView::glideTo(Vec2 position, double seconds) {
  halt();
  // Already being there announces nothing, so a handler may snap to a page whenever the view stops.
  if (position != GetContentPosition()) glide_ = Glide{GetContentPosition(), position, seconds};
}

bool ScrollView::wheel(double notches) {
  if (!settings_.scrollable || alongDirection(range()) == Vec2{}) return false;
  const Vec2 way = GetDirection() == ScrollDirection::Horizontal ? Vec2{1, 0} : Vec2{0, -1};
  // Counts from the target of a running glide, so that quick notches add up: two of them go 180
  // units, wherever the first had got to.
  glideTo(clamped((glide_ ? glide_->to : GetContentPosition()) + way * (notches * kWheelDistance)), kWheelSeconds);
  return true;
}

bool ScrollView::hold() {
  if (!settings_.scrollable || !IsTouchable()) return false;
  // Must be read before `halt` clears it. Catching moving content counts as a move, so that
  // letting go without a drag still settles it and announces Stopped.
  moved_ = motion_ == Motion::Coasting || glide_;
  halt();
  motion_ = Motion::Held;
  return true;
}

bool ScrollView::wantsDrag(Vec2 offset) const {
  const Vec2 along = alongDirection(offset);
  const bool hasRoom = settings_.bounce || alongDirection(range()) != Vec2{};
  // The view takes a drag that runs at least as much along its direction as across it: a vertical
  // one accepts (5, 12) but not (12, 5).
  return hasRoom && along.Length() >= (offset - along).Length();
}

void ScrollView::drag(Vec2 from, Vec2 to) {
  if (!settings_.scrollable) return;
  Vec2 delta = alongDirection(ToLocal(to) - ToLocal(from));
  moved_ = true;
  glide_.reset();
  draggedThisStep_ = draggedThisStep_ + delta;
  const Vec2 position = GetContentPosition();
  if (!settings_.bounce) return moveTo(clamped(position + delta));
  const Vec2 overshoot = position + delta - clamped(position + delta);
  for (const auto axis : kAxes) {
    // Only the part of the way that lies past the end is damped.
    const double past = std::min(std::abs(overshoot.*axis), std::abs(delta.*axis));
    // From y = -10, a drag of 30 would end 20 past the end; 20 * 0.6 = 12 is taken off, so the
    // content moves 18 and stops at 8.
    delta.*axis -= std::copysign(past * (1 - kOverdragShare), delta.*axis);
  }
  moveTo(position + delta);
}

void ScrollView::letGo() {
  if (motion_ != Motion::Held) return;
  // Even without inertia a dragged view coasts, at no speed, so that content past an end springs
  // back and Stopped is announced. A glide begun during the hold simply goes on.
  motion_ = moved_ && !glide_ ? Motion::Coasting : Motion::Resting;
  const double speed = velocity_.Length();
  velocity_ = velocity_ * (!settings_.inertia ? 0 : speed > kTopSpeed ? kTopSpeed / speed : 1);
}

// Each held step keeps 0.6 of the velocity, so it fades if the finger rests before letting go.
// Dragging 10 units in a first step of 0.02 seconds gives 10 * 0.4 / 0.02 = 200. `seconds` must be
// above 0.
void ScrollView::Update(double seconds) {
  // Moving the content tells the listeners, which may drop the last hold on the view.
  const NodePtr self = shared_from_this();
  if (glide_) return glide(seconds);
  if (motion_ == Motion::Coasting) return coast(seconds);
  // A running average, since pointer events do not come once a step.
  if (motion_ == Motion::Held) velocity_ = velocity_ * 0.6 + std::exchange(draggedThisStep_, {}) * (0.4 / seconds);
}

void ScrollView::glide(double seconds) {
  glide_->elapsed += seconds;
  const Glide glide = *glide_;
  // Also catches a glide of 0 seconds before the division below.
  if (glide.elapsed >= glide.seconds) return stopAt(glide.to);
  // Halfway through the time, 0.5 cubed leaves 0.125 of the way to go.
  const double remaining = std::pow(1 - glide.elapsed / glide.seconds, 3);
  moveTo(glide.to + (glide.from - glide.to) * remaining);
}

void ScrollView::coast(double seconds) {
  const Vec2 free = GetContentPosition() + velocity_ * seconds;
  const Vec2 within = clamped(free);
  // With no speed left, content 50 past an end goes to 40, then 32, and so on. Without bounce it
  // stops right at the end.
  const Vec2 overshoot = (free - within) * (settings_.bounce ? kSpring : 0);
  for (const auto axis : kAxes) velocity_.*axis *= free.*axis == within.*axis ? kFriction : kOvershootFriction;
  // Both must be small: content that is slow but still far past its end has to spring back first.
  if (velocity_.Length() < kRestingSpeed && overshoot.Length() < kRestingDistance) return stopAt(within);
  moveTo(within + overshoot);
}

void ScrollView::halt() {
  glide_.reset();
  velocity_ = draggedThisStep_ = {};
  // A held view stays held, so the finger can go on dragging it and `letGo` still applies.
  if (motion_ == Motion::Coasting) motion_ = Motion::Resting;
}

void ScrollView::stopAt(Vec2 position) {
  // Comes first, so that the handler finds the view at rest when the last move is announced.
  halt();
  moveTo(clamped(position));
  announce(ScrollEvent::Stopped);
}

void ScrollView::moveTo(Vec2 position) {
  if (position == GetContentPosition()) return;
  const auto atEnd = [this] { return GetPercent() <= 0 || GetPercent() >= 100; };
  const double percentBefore = GetPercent();
  content_->SetPosition(position);
  // Asks for a change, so that pulling further past an end does not announce it again. It is
  // settled before the handler runs, which may move the content itself.
  const bool reachedEnd = atEnd() && GetPercent() != percentBefore;
  // A handler may remove the view.
  const NodePtr self = shared_from_this();
  announce(ScrollEvent::Scrolling);
  if (reachedEnd) announce(ScrollEvent::ReachedEnd);
}

void ScrollView::announce(ScrollEvent event) {
  // Calls a copy, since the handler may replace or clear `scrollHandler_` while it runs.
  if (const ScrollHandler handler = scrollHandler_) handler(*this, event);
}

void ScrollView::OnDropCallbacks() {
  Widget::OnDropCallbacks();
  scrollHandler_ = nullptr;
}

ListView::ListView(Director& director, ScrollDirection direction) : ScrollView(director, direction) {
  // ScrollDirection::Both lines the children up from top to bottom, like Vertical.
  GetContent().SetArrangement({.flow = direction == ScrollDirection::Horizontal ? Flow::Horizontal : Flow::Vertical});
}

}  // namespace tormelix::engine
