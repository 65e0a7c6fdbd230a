#include "engine/text_block.h"

#include <algorithm>
#include <cmath>

#include "base/utf8.h"

namespace tormelix::engine {
namespace {

constexpr double kSmallestFontSize = 10;
// A box that was measured from a text must hold that text, whatever the rounding.
constexpr double kSlack = 0.01;

struct Line {
  std::u32string_view characters;
  double width = 0;
};

bool isWordCharacter(char32_t character) { return character > U' ' && character < 0x2000; }

// Words and numbers stay whole, and closing punctuation stays with what it closes.
bool canBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U" ，。、！？：；）》」』】”’…,.!?:;)%";
  constexpr std::u32string_view kNeverLast = U"（《「『【“‘(";
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  return !isWordCharacter(before) || !isWordCharacter(after);
}

// As much of a text without line breaks as fits the width, and at least one character.
Line takeLine(FontMetrics& metrics, const Font& font, std::u32string_view text, double maxWidth) {
  Line upToBreak;
  double width = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i > 0 && canBreakBetween(text[i - 1], text[i])) upToBreak = {text.substr(0, i), width};
    const double advance = metrics.Advance(font, text[i]);
    if (i > 0 && width + advance > maxWidth + kSlack) {
      return upToBreak.characters.empty() ? Line{text.substr(0, i), width} : upToBreak;
    }
    width += advance;
  }
  return {text, width};
}

// A paragraph that wraps leaves no word of one or two characters alone on its last line where the line before holds a
// comma after which the rest fits on one line: "…完整，是否继" over "续？" reads as "…完整，" over "是否继续？".
void keepTheLastWordsTogether(FontMetrics& metrics, const Font& font, double maxWidth, Line& before, Line& last) {
  constexpr size_t kLoneWord = 2;
  constexpr std::u32string_view kClauseEnds = U"，；：";
  if (last.characters.size() > kLoneWord) return;
  const size_t comma = before.characters.find_last_of(kClauseEnds);
  if (comma == before.characters.npos || comma + 1 == before.characters.size()) return;
  const std::u32string_view rest(before.characters.data() + comma + 1,
                                 before.characters.size() - comma - 1 + last.characters.size());
  double restWidth = 0;
  for (const char32_t character : rest) restWidth += metrics.Advance(font, character);
  if (restWidth > maxWidth + kSlack) return;
  before = {before.characters.substr(0, comma + 1), before.width + last.width - restWidth};
  last = {rest, restWidth};
}

void breakLines(FontMetrics& metrics, const Font& font, std::u32string_view text, double maxWidth,
                std::vector<Line>& lines) {
  lines.clear();
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(U'\n', start), text.size());
    const size_t first = lines.size();
    do {
      lines.push_back(takeLine(metrics, font, text.substr(start, end - start), maxWidth));
      start += lines.back().characters.size();
    } while (start < end);
    if (lines.size() - first >= 2) {
      keepTheLastWordsTogether(metrics, font, maxWidth, lines[lines.size() - 2], lines.back());
    }
    ++start;
  }
}

// What a text is typeset with. Texts are set one at a time, so one set of buffers a thread serves all of them, and
// keeps its memory: a label whose text changes every second allocates nothing.
struct Scratch {
  std::u32string characters;
  std::vector<Line> lines;
};

Scratch& scratch() {
  thread_local Scratch buffers;
  return buffers;
}

}  // namespace

void TextBlock::Set(FontMetrics& metrics, std::string_view text, const TextStyle& style, Size box) {
  auto& [characters, lines] = scratch();
  DecodeUtf8(text, characters);
  const double maxWidth = style.wrap && box.width > 0 ? box.width : HUGE_VAL;
  const auto overflows = [](double length, double room) { return room > 0 && length > room + kSlack; };

  Font font = style.font;
  for (;; font.size -= 1) {
    breakLines(metrics, font, characters, maxWidth, lines);
    textSize_ = {std::ranges::max(lines, {}, &Line::width).width, metrics.LineHeight(font) * lines.size()};
    // The leading above and below the text may stick out of the box.
    const double inkHeight = textSize_.height - metrics.LineHeight(font) + font.size;
    const bool fits = !overflows(textSize_.width, box.width) && !overflows(inkHeight, box.height);
    if (fits || !style.shrink || font.size <= kSmallestFontSize) break;
  }
  box_ = {box.width > 0 ? box.width : textSize_.width, box.height > 0 ? box.height : textSize_.height};
  paint_ = {.font = font, .outlineWidth = style.outlineWidth, .outlineColor = style.outlineColor};

  glyphs_.clear();
  double top = box_.height - (box_.height - textSize_.height) * ShareOf(style.verticalAlign);
  for (const Line& line : lines) {
    Vec2 pen{(box_.width - line.width) * ShareOf(style.align), top - metrics.Ascent(font)};
    for (const char32_t character : line.characters) {
      if (character > U' ') glyphs_.push_back({character, static_cast<float>(pen.x), static_cast<float>(pen.y)});
      pen.x += metrics.Advance(font, character);
    }
    top -= metrics.LineHeight(font);
    end_ = {pen.x, top};
  }
}

Rect TextBlock::GetInkBounds() const {
  if (glyphs_.empty()) return {};
  const double size = paint_.font.size;
  double left = HUGE_VAL, bottom = HUGE_VAL, right = -HUGE_VAL, top = -HUGE_VAL;
  for (const PlacedGlyph& glyph : glyphs_) {
    left = std::min<double>(left, glyph.x), right = std::max<double>(right, glyph.x + size);
    bottom = std::min<double>(bottom, glyph.y - 0.2 * size), top = std::max<double>(top, glyph.y + 0.8 * size);
  }
  return {left, bottom, right - left, top - bottom};
}

void TextBlock::Draw(Renderer& renderer, const Transform& transform, Color color, Color outlineTint) const {
  if (glyphs_.empty()) return;
  TextPaint paint = paint_;
  paint.color = color;
  paint.outlineColor = paint.outlineColor * outlineTint;
  renderer.DrawText(glyphs_, transform, paint);
}

}  // namespace tormelix::engine
