/*
 * Typesets a title when its text, style or room changes, so that drawing only has to place the
 * finished block on the face. While pressed, DrawWithChildren passes a smaller scale, and a darker
 * colour if there is no pressed picture, to the face, title and children together. CheckBox adds
 * its selected look by overriding the hooks for face and title colour, and falls back on Button's
 * answers.
 */
#include "engine/widgets/button.h"

#include <algorithm>

#include "engine/director.h"

namespace tormelix::engine {
namespace {

// How far a pressed button's longer sides draw in, so that a wide card does not lurch.
constexpr double kPressDepth = 3;
constexpr Color kPressTint{200, 200, 200};
constexpr Color kDimmedTitleColor{205, 210, 215};
constexpr double kTitleMargin = 8;

}  // namespace

Button::Button(Director& director, std::string_view image) : Widget(director) {
  SetAnchor({0.5, 0.5});
  SetTouchable(true);
  SetImage(image);
}

void Button::SetPressedImage(std::string_view image) { pressedFrame_ = LoadFrame(image); }

void Button::SetText(std::string text) {
  title_ = std::move(text);
  typeset();
}

void Button::SetTextStyle(const TextStyle& style) {
  titleStyle_ = style;
  typeset();
}

void Button::typeset() {
  TextStyle style = titleStyle_;
  style.align = style.verticalAlign = Align::Center;
  style.wrap = false;
  style.shrink = true;
  // On a face no wider than both margins this width is 0, which TextBlock::Set takes as no limit.
  const Size box{std::max(GetSize().width - 2 * kTitleMargin, 0.0), GetSize().height};
  titleBlock_.Set(GetDirector().GetPlatform().fonts, title_, style, box);
}

const Frame* Button::GetStateFrame() const { return IsPressed() && pressedFrame_ ? &pressedFrame_ : nullptr; }

void Button::DrawWithChildren(Renderer& renderer, const DrawContext& context) const {
  if (!IsPressed()) return Widget::DrawWithChildren(renderer, context);
  // A face 200 wide and 80 high is scaled by 1 - 6 / 200 = 0.97, so its left and right edges move
  // in by 3. The floor of 60 keeps small buttons from shrinking below 0.9.
  const double scale = 1 - 2 * kPressDepth / std::max({GetSize().width, GetSize().height, 20 * kPressDepth});
  DrawContext pressed = context;
  // Scaling alone would pull the face towards its origin; the shift keeps its centre in place.
  pressed.transform = context.transform * Transform::Compose(GetSize().Center() * (1 - scale), {scale, scale});
  if (!pressedFrame_) pressed.color = context.color * kPressTint;
  Widget::DrawWithChildren(renderer, pressed);
}

void Button::Draw(Renderer& renderer, const DrawContext& context) const {
  Widget::Draw(renderer, context);
  const Color color = IsDimmed() ? kDimmedTitleColor : GetTitleColor();
  titleBlock_.Draw(renderer, context.transform * toTitle(), color * context.color, context.color);
}

// On a face of 100 by 40 the title's box is 84 by 40, so it moves right by 8.
Transform Button::toTitle() const { return Transform::Compose(GetSize().Center() - titleBlock_.GetBox().Center()); }

Rect Button::GetInkBounds() const {
  const Rect ink = titleBlock_.GetInkBounds();
  return ink.width > 0 ? toTitle().Bounds(ink) : ink;
}

void CheckBox::SetSelectedImage(std::string_view image) { selectedFrame_ = LoadFrame(image); }

void CheckBox::SetMarkImage(std::string_view image) { mark_ = LoadFrame(image); }

const Frame* CheckBox::GetStateFrame() const {
  // The selected face wins over the pressed one, so a selected box keeps it during a press.
  return selected_ && selectedFrame_ ? &selectedFrame_ : Button::GetStateFrame();
}

Color CheckBox::GetTitleColor() const {
  // kClear means that no colour was set, and the usual one stays.
  return selected_ && selectedTitleColor_ != kClear ? selectedTitleColor_ : Button::GetTitleColor();
}

void CheckBox::Draw(Renderer& renderer, const DrawContext& context) const {
  Button::Draw(renderer, context);
  if (selected_)
    mark_.Draw(renderer, Rect::Around(GetSize().Center(), mark_.size), context.transform, WidgetPaint(context));
}

void CheckBox::OnTouch(const Touch& touch) {
  if (touch.phase != TouchPhase::Ended) return;
  selected_ = !selected_;
  // The selection has already flipped, so a handler that asks IsSelected gets the new state. It
  // runs from a copy and may drop the stored handler.
  if (const ChangeHandler handler = changeHandler_.Get()) handler(selected_);
}

void CheckBox::OnDropCallbacks() {
  Button::OnDropCallbacks();
  changeHandler_ = nullptr;
}

}  // namespace tormelix::engine
