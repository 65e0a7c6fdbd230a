// The game's one typeface, measured and rasterised by FreeType.
#pragma once

#include <memory>
#include <string>

#include "backend/bitmap.h"
#include "engine/platform.h"

namespace tormelix::backend {

struct GlyphBitmap {
  Bitmap bitmap;  // White.
  // From the pen to the bitmap's top left corner, in pixels, y up.
  int left = 0;
  int top = 0;
};

class Typeface : public engine::FontMetrics {
 public:
  // Throws one line that says what to install if the font files are not in `folder`.
  explicit Typeface(const std::string& folder = "/usr/share/fonts/opentype/noto");
  ~Typeface() override;

  // Measures are unhinted, so text breaks at the same places on every screen.
  double Advance(const engine::Font& font, char32_t character) override;
  double LineHeight(const engine::Font& font) override;
  double Ascent(const engine::Font& font) override;

  // Here the font's size is in pixels. The shape grows by `outline` pixels on every side.
  GlyphBitmap Rasterise(const engine::Font& font, char32_t character, double outline);

 private:
  struct Faces;
  std::unique_ptr<Faces> faces_;
};

}  // namespace tormelix::backend
