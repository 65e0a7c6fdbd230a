/*
 * Splits a text into lines that fit a width and joins them with line feeds into one label. Both
 * splitting methods share one loop and differ only in how they measure a character. The lines are
 * views into the object's own text, so they hold only until that text is changed or the object is
 * destroyed.
 */
#include "ui/widget/multi_line_text.h"

#include <fmt/format.h>

#include "base/utf8.h"
#include "engine/director.h"

namespace tormelix::MULTI_LINE_TEXT {
namespace {

template <class WidthOf>
std::vector<std::string_view> breakLines(std::string_view text, double maxWidth, WidthOf widthOf) {
  std::vector<std::string_view> lines;
  size_t lineStart = 0;
  double lineWidth = 0;
  const auto endLine = [&](size_t end, size_t next) {
    lines.push_back(text.substr(lineStart, end - lineStart));
    lineStart = next;
    lineWidth = 0;
  };
  for (size_t at = 0; at < text.size(); at += Utf8Length(text[at])) {
    if (text[at] == '\n') {
      // The line feed itself is left out, since GetFormatText puts one between lines again. A text
      // that ends in one gets an empty last line.
      endLine(at, at + 1);
      continue;
    }
    const double width = widthOf(text.substr(at, Utf8Length(text[at])));
    // A closing full stop may hang over the edge, rather than stand alone on a line.
    const bool isLastByte = at + 1 == text.size();
    // With a width of 2 and ASCII characters of 0.5, "abcdef" breaks before "e", while "abcde"
    // stays whole at 2.5. A character wider than the limit still gets a line, because a break
    // needs something before it.
    if (lineWidth + width > maxWidth && at > lineStart && !isLastByte) endLine(at, at);
    lineWidth += width;
  }
  if (!text.empty()) endLine(text.size(), text.size());
  return lines;
}

}  // namespace

std::vector<std::string_view> clsMultiLineText::GetSplitStringTextArray() const {
  return breakLines(displayText_, format_.WidthMaxLength,
                    [](std::string_view character) { return character.size() == 1 ? 0.5 : 1.0; });
}

std::vector<std::string_view> clsMultiLineText::GetSplitStringTextArrayEx() const {
  engine::FontMetrics& fonts = GetDirector().GetPlatform().fonts;
  return breakLines(displayText_, format_.WidthMaxLength, [&](std::string_view character) {
    // Measured at the size CreateTextCObj gives the label; another size here would break lines in
    // the wrong places.
    return fonts.Advance({.size = format_.FontSize}, DecodeUtf8(character).front());
  });
}

std::string clsMultiLineText::GetFormatText(const std::vector<std::string_view>& lines) {
  return fmt::format("{}", fmt::join(lines, "\n"));
}

std::shared_ptr<engine::Label> clsMultiLineText::CreateTextCObj() const {
  const auto lines = pixelFlag_ ? GetSplitStringTextArrayEx() : GetSplitStringTextArray();
  auto label = GetDirector().Make<engine::Label>(GetFormatText(lines), format_.FontSize);
  label->SetAlign(format_.HorizontalAlignment, format_.VerticalAlignment);
  label->SetColor(format_.Color);
  label->SetAnchor({0, 0});
  return label;
}

std::shared_ptr<clsMultiLineText> Create(std::string displayText, Format format) {
  return New<clsMultiLineText>(std::move(displayText), format, false);
}

std::shared_ptr<engine::Label> CreateLabel(std::string displayText, Format format) {
  const auto lines = Create(std::move(displayText), format);
  auto label = lines->CreateTextCObj();
  lines->Release();
  return label;
}

std::shared_ptr<clsMultiLineText> CreateEx(std::string displayText, Format format) {
  return New<clsMultiLineText>(std::move(displayText), format, true);
}

}  // namespace tormelix::MULTI_LINE_TEXT
