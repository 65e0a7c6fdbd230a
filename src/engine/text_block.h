#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform.h"
#include "engine/renderer.h"

namespace tormelix::engine {

// Left or top, middle, right or bottom.
enum class Align { kStart, kCenter, kEnd };

struct TextStyle {
  Font font = {};
  double outlineWidth = 0;
  Color outlineColor = kBlack;
  Align align = Align::kStart;
  Align verticalAlign = Align::kCenter;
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

  // `tint` is what the ancestors and the opacity contribute; it applies to the outline too.
  void Draw(Renderer& renderer, const Transform& transform, Color color, Color tint) const;

 private:
  std::vector<PlacedGlyph> glyphs_;
  TextPaint paint_;
  Size box_;
  Size textSize_;
  Vec2 end_;
};

}  // namespace tormelix::engine
