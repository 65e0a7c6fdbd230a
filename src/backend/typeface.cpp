/*
 * Measures and draws glyphs from a regular and a bold font file with FreeType. Advance works in
 * the font's own units and remembers each width as a fraction of the font size, so one entry
 * serves all sizes. Rasterise sets the size on the shared face, grows the shape with the shared
 * stroker if asked to, and renders it to a bitmap.
 */
#include "backend/typeface.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <cmath>
#include <unordered_map>

#include "backend/handle.h"
#include "base/error.h"

namespace tormelix::backend {
namespace {

// Each file holds the typeface for several regions.
constexpr int kSimplifiedChineseFace = 2;

// The typeface's own line is very tall. This one keeps a Chinese character in its middle.
constexpr double kLineHeight = 1.25;
constexpr double kAscent = 1.0;

// FreeType counts in 64ths of a pixel here: 1.5 becomes 96.
FT_F26Dot6 toFixed(double pixels) { return std::lround(pixels * 64); }

struct Weight {
  Handle<FT_FaceRec, FT_Done_Face> face;
  std::unordered_map<char32_t, double> advances;  // As fractions of the font size.

  void Open(FT_Library library, const std::string& file) {
    FT_Face opened = nullptr;
    if (FT_New_Face(library, file.c_str(), kSimplifiedChineseFace, &opened) != 0) {
      Fail(fmt::format("cannot load the font {}: install fonts-noto-cjk", file));
    }
    face.reset(opened);
  }
};

GlyphBitmap copyOf(const FT_BitmapGlyphRec& glyph) {
  GlyphBitmap copy{Bitmap(glyph.bitmap.width, glyph.bitmap.rows), glyph.left, glyph.top};
  for (int y = 0; y < copy.bitmap.height; ++y) {
    for (int x = 0; x < copy.bitmap.width; ++x) {
      // Rows lie pitch bytes apart, which can be more than the width. The coverage goes into all
      // four channels, which makes white with premultiplied alpha.
      const uint8_t coverage = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
      copy.bitmap.At(x, y) = {coverage, coverage, coverage, coverage};
    }
  }
  return copy;
}

}  // namespace

// Members are destroyed from last to first, so the faces and the stroker go before the library
// that they were made from. The library has to stay at the top.
struct Typeface::Faces {
  Handle<FT_LibraryRec_, FT_Done_FreeType> library;
  Handle<FT_StrokerRec_, FT_Stroker_Done> stroker;
  Weight regular;
  Weight bold;

  Weight& Of(const engine::Font& font) { return font.bold ? bold : regular; }
};

Typeface::Typeface(const std::string& folder) : faces_(std::make_unique<Faces>()) {
  FT_Library library = nullptr;
  Assert(FT_Init_FreeType(&library) == 0, "cannot start FreeType");
  faces_->library.reset(library);
  FT_Stroker stroker = nullptr;
  Assert(FT_Stroker_New(library, &stroker) == 0, "cannot start FreeType");
  faces_->stroker.reset(stroker);
  faces_->regular.Open(library, folder + "/NotoSansCJK-Regular.ttc");
  faces_->bold.Open(library, folder + "/NotoSansCJK-Bold.ttc");
}

Typeface::~Typeface() = default;

double Typeface::Advance(const engine::Font& font, char32_t character) {
  Weight& weight = faces_->Of(font);
  const auto [known, isNew] = weight.advances.try_emplace(character);
  if (isNew) {
    FT_Fixed units = 0;
    // Without scaling the width comes in font units: 500 units at 1000 per em are kept as 0.5,
    // which gives 10 at size 20.
    FT_Get_Advance(weight.face.get(), FT_Get_Char_Index(weight.face.get(), character), FT_LOAD_NO_SCALE, &units);
    known->second = static_cast<double>(units) / weight.face->units_per_EM;
  }
  return known->second * font.size;
}

double Typeface::LineHeight(const engine::Font& font) { return font.size * kLineHeight; }

double Typeface::Ascent(const engine::Font& font) { return font.size * kAscent; }

GlyphBitmap Typeface::Rasterise(const engine::Font& font, char32_t character, double outline) {
  const FT_Face face = faces_->Of(font).face.get();
  FT_Glyph glyph = nullptr;
  // A resolution of 0 means 72 dots per inch, where a point is a pixel, so the size counts in
  // pixels.
  if (FT_Set_Char_Size(face, 0, toFixed(font.size), 0, 0) != 0 ||
      FT_Load_Char(face, character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
      FT_Get_Glyph(face->glyph, &glyph) != 0) {
    return {};
  }
  if (outline > 0) {
    FT_Stroker_Set(faces_->stroker.get(), toFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The outer border alone is kept, so the shape grows outwards and stays filled. The call frees
    // the old glyph and puts the new one in its place.
    FT_Glyph_StrokeBorder(&glyph, faces_->stroker.get(), /*inside=*/false, /*destroy=*/true);
  }
  const bool rendered = glyph && FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
  // Takes ownership only now, because the calls above may replace the glyph and free the one
  // before. It lives until copyOf has read its pixels.
  const Handle<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
  return rendered ? copyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap{};
}

}  // namespace tormelix::backend
