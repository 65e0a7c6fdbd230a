// The glyphs that have been drawn, kept in the atlas.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "backend/gl/atlas.h"
#include "engine/platform.h"

namespace tormelix::backend {

class Typeface;

class GlyphCache {
 public:
  struct Glyph {
    std::unique_ptr<AtlasImage> image;  // Null for a blank.
    engine::Rect box;                   // Around the pen, in pixels.
  };

  GlyphCache(Typeface& typeface, Atlas& atlas) : typeface_(typeface), atlas_(atlas) {}

  // Sizes are in pixels.
  const Glyph& Get(const engine::Font& font, char32_t character, double outline);
  // Between frames: forgets everything once a long chat, or a window being resized, has piled up too much.
  void Trim();

 private:
  Typeface& typeface_;
  Atlas& atlas_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  size_t area_ = 0;
};

}  // namespace tormelix::backend
