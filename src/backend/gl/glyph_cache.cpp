/*
 * Draws a glyph the first time its size, outline and weight are asked for, and keeps it until Trim
 * drops them all, which ends every reference that Get gave out. Sizes snap to quarter pixels.
 */
#include "backend/gl/glyph_cache.h"

#include <cmath>

#include "backend/typeface.h"

namespace tormelix::backend {
namespace {

constexpr size_t kLargestArea = 2048 * 2048;
constexpr double kLargestSize = 1024;

uint64_t inQuarters(double pixels) { return std::lround(std::clamp(pixels, 0.0, kLargestSize) * 4); }

// Without a clear margin, the atlas would smear the outermost pixels when the text is scaled.
Bitmap withMargin(const Bitmap& bitmap) {
  Bitmap padded(bitmap.width + 2, bitmap.height + 2);
  for (int y = 0; y < bitmap.height; ++y) std::copy_n(&bitmap.At(0, y), bitmap.width, &padded.At(1, y + 1));
  return padded;
}

}  // namespace

const GlyphCache::Glyph& GlyphCache::Get(const engine::Font& font, char32_t character, double outline) {
  const uint64_t size = inQuarters(font.size);
  const uint64_t edge = inQuarters(outline);
  // Quarters stop at 4096, which takes 13 bits, so the parts of the key cannot overlap: size from
  // bit 48, outline from bit 33, bold at bit 32, the character below. A size of 12.3 becomes 49
  // and is drawn as 12.25.
  const auto [entry, isNew] = glyphs_.try_emplace(size << 48 | edge << 33 | uint64_t{font.bold} << 32 | character);
  Glyph& glyph = entry->second;
  if (!isNew) return glyph;

  const GlyphBitmap drawn = typeface_.Rasterise({size / 4.0, font.bold}, character, edge / 4.0);
  if (drawn.bitmap.pixels.empty()) return glyph;
  const Bitmap padded = withMargin(drawn.bitmap);
  glyph.image = atlas_.Add(padded);
  glyph.box = {drawn.left - 1.0, drawn.top + 1.0 - padded.height, 1.0 * padded.width, 1.0 * padded.height};
  area_ += padded.pixels.size();
  return glyph;
}

void GlyphCache::Trim() {
  if (area_ <= kLargestArea) return;
  glyphs_.clear();
  area_ = 0;
}

}  // namespace tormelix::backend
