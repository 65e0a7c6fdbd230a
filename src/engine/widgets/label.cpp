/*
 * Shows text, set either in a font or from glyph pictures. Label's setters end in Typeset, which
 * lays out the text and gives the widget the size of the resulting box. BitmapLabel picks its
 * glyphs when the text is set, and drawing then puts them in a row.
 */
#include "engine/widgets/label.h"

#include "base/utf8.h"
#include "engine/director.h"

namespace tormelix::engine {

Label::Label(Director& director, std::string text, double fontSize)
    : Widget(director), text_(std::move(text)), style_{.font = {fontSize}} {
  SetAnchor({0.5, 0.5});
  KeepColorFromChildren();
  Typeset();
}

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Typeset();
}

void Label::SetSize(Size box) {
  // box_ keeps what was asked for, where a side of 0 follows the text. The widget's own size is
  // the measured result, and may differ.
  box_ = box;
  Typeset();
}

void Label::SetStyle(const TextStyle& style) {
  style_ = style;
  Typeset();
}

void Label::SetFontSize(double size) {
  style_.font.size = size;
  Typeset();
}

void Label::SetOutline(double width, Color color) {
  style_.outlineWidth = width;
  style_.outlineColor = color;
  Typeset();
}

void Label::SetAlign(Align horizontal, Align vertical) {
  style_.align = horizontal;
  style_.verticalAlign = vertical;
  Typeset();
}

void Label::Typeset() {
  block_.Set(GetDirector().GetPlatform().fonts, GetShownText(), style_, box_);
  // The base version is named because Label::SetSize would store the measured box as the request
  // and call Typeset again without end.
  Widget::SetSize(block_.GetBox());
}

void Label::Draw(Renderer& renderer, const DrawContext& context) const {
  // The label's colour is meant for the letters, so its background and outline take the untinted
  // one.
  Widget::Draw(renderer, {context.transform, context.Untinted()});
  block_.Draw(renderer, context.transform, GetInk(context.color), context.Untinted());
}

Color Label::GetInk(Color color) const { return IsDimmed() ? color.Greyed() : color; }

BitmapLabel::BitmapLabel(Director& director, std::string text, std::string_view fontPath)
    : Widget(director), font_(director.GetResources().GetBitmapFont(fontPath)) {
  SetAnchor({0.5, 0.5});
  BitmapLabel::SetText(std::move(text));
}

void BitmapLabel::SetText(std::string text) {
  text_ = std::move(text);
  glyphs_.clear();
  double width = 0;
  for (const char32_t character : DecodeUtf8(text_)) {
    const auto glyph = font_->glyphs.find(character);
    // A character that the font lacks is skipped and takes no room.
    if (glyph == font_->glyphs.end()) continue;
    // These pointers lead into the font's map, so the font must live as long as they are used.
    glyphs_.push_back(&glyph->second);
    width += glyph->second.advance;
  }
  SetSize({width, font_->lineHeight});
}

void BitmapLabel::Draw(Renderer& renderer, const DrawContext& context) const {
  const Paint paint = WidgetPaint(context);
  double pen = 0;
  for (const BitmapFont::Glyph* glyph : glyphs_) {
    // Each picture is centred in its advance: with advances of 20, the centres lie at 10, 30 and
    // 50.
    const Rect box = Rect::Around({pen + glyph->advance / 2, font_->lineHeight / 2}, glyph->frame.size);
    glyph->frame.Draw(renderer, box, context.transform, paint);
    pen += glyph->advance;
  }
}

}  // namespace tormelix::engine
