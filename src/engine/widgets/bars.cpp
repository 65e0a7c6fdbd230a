/*
 * Draws a percentage as a partly filled bar and, for a slider, as a knob that can be dragged.
 * OnTouch turns a point into a percentage, stores it through SetPercent and tells the handler;
 * drawing reads the same stored value.
 */
#include "engine/widgets/bars.h"

#include <algorithm>
#include <cmath>

namespace tormelix::engine {
namespace {

// However thin a slider is drawn, it is this thick to a finger.
constexpr double kSliderReach = 56;

}  // namespace

ProgressBar::ProgressBar(Director& director) : Widget(director) { SetAnchor({0.5, 0.5}); }

void ProgressBar::SetBarImage(std::string_view image) {
  bar_.frame = LoadFrame(image);
  if (GetImageSize() == Size{}) SuggestSize(bar_.frame.size);
}

// NaN would pass through the clamp unchanged. A slider without a size can produce it, as 0 divided
// by 0.
void ProgressBar::SetPercent(double percent) { percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.0, 100.0); }

void ProgressBar::Draw(Renderer& renderer, const DrawContext& context) const {
  Widget::Draw(renderer, context);
  const double share = percent_ / 100;
  Picture bar = bar_;
  // At 25 percent, a picture 200 wide is cut to its left 50 and drawn over the left quarter of the
  // widget. A sliced one stays whole, and its middle gives way in the shorter box.
  if (bar.slice == Insets{}) bar.frame = bar.frame.Cropped({0, 0, bar.frame.size.width * share, bar.frame.size.height});
  bar.Draw(renderer, {0, 0, GetSize().width * share, GetSize().height}, context.transform, WidgetPaint(context));
}

Slider::Slider(Director& director) : ProgressBar(director) {
  SetTouchable(true);
  SetKeepsTouch(true);
}

void Slider::SetKnobImage(std::string_view image) { knob_ = LoadFrame(image); }

void Slider::Draw(Renderer& renderer, const DrawContext& context) const {
  if (isUpright()) {
    Widget::Draw(renderer, context);
  } else {
    ProgressBar::Draw(renderer, context);
  }
  const double share = GetPercent() / 100;
  // Since y points up, an upright knob at 25 percent sits at three quarters of the height.
  const Vec2 center = GetSize().At(isUpright() ? Vec2{0.5, 1 - share} : Vec2{share, 0.5});
  knob_.Draw(renderer, Rect::Around(center, knob_.size), context.transform, WidgetPaint(context));
}

Rect Slider::GetTouchBox() const {
  const auto [width, height] = GetSize();
  // The extra length is half a knob at each end, where the knob sticks out at 0 and 100 percent.
  const Size reach = isUpright() ? Size{std::max(width, kSliderReach), height + knob_.size.height}
                                 : Size{width + knob_.size.width, std::max(height, kSliderReach)};
  return Rect::Around(GetSize().Center(), reach);
}

void Slider::OnTouch(const Touch& touch) {
  if (touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Moved) return;
  const Vec2 point = ToLocal(touch.position);
  const double before = GetPercent();
  SetPercent(100 * (isUpright() ? 1 - point.y / GetSize().height : point.x / GetSize().width));
  // The local copy lets the handler replace or drop the stored one while it runs. Dragging on
  // beyond an end changes nothing, and so is not reported.
  if (const ChangeHandler handler = changeHandler_.Get(); handler && GetPercent() != before) handler(GetPercent());
}

void Slider::OnDropCallbacks() {
  ProgressBar::OnDropCallbacks();
  changeHandler_ = nullptr;
}

}  // namespace tormelix::engine
