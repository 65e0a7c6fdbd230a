// Typesetting, shared by every widget that shows text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform.h"
#include "engine/renderer.h"

namespace tormelix::engine {

// Left or top, middle, right or bottom.
enum class Align { Start, Center, End };

// How much of the room to spare lies before what is aligned.
constexpr double ShareOf(Align align) { return align == Align::Start ? 0 : align == Align::Center ? 0.5 : 1; }

struct TextStyle {
  Font font = {};
  double outlineWidth = 0;
  Color outlineColor = kBlack;
  Align align = Align::Start;
  Align verticalAlign = Align::Center;
  // Whether lines break at the width of the box.
  bool wrap = true;
  // Whether text that does not fit its box is made smaller until it does.
  bool shrink = false;
};

// A text broken into lines and placed in a box, ready to be drawn.
class TextBlock {
 public:
  // A side of the box that is 0 takes the size of the text.
  void Set(FontMetrics& metrics, std::string_view text, const TextStyle& style, Size box);

  Size GetBox() const { return box_; }
  Size GetTextSize() const { return textSize_; }
  // The bottom right corner of the last line, in the box.
  Vec2 GetEnd() const { return end_; }
  // Where the letters lie in the box, each taken as a square of the font's size; empty for a text of no letters.
  Rect GetInkBounds() const;

  void Draw(Renderer& renderer, const Transform& transform, Color color, Color outlineTint) const;

 private:
  std::vector<PlacedGlyph> glyphs_;
  TextPaint paint_;
  Size box_;
  Size textSize_;
  Vec2 end_;
};

}  // namespace tormelix::engine
