/*
 * Converts between image files and bitmaps through SDL surfaces, which free themselves. Loading
 * brings every format to 32-bit RGBA and multiplies the colours by their alpha, and the alpha mask
 * is taken from a bitmap loaded that way.
 */
#include "backend/bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cstring>
#include <filesystem>

#include "backend/handle.h"
#include "base/error.h"

namespace tormelix::backend {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

constexpr int kPixelBytes = sizeof(engine::Color);

}  // namespace

Bitmap LoadBitmap(const std::string& file) {
  const Surface stored(IMG_Load(file.c_str()));
  const Surface rgba(stored ? SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  // A failed load leaves rgba null too, so this one check covers both steps.
  if (!rgba) Fail(fmt::format("{}: cannot load the image: {}", file, SDL_GetError()));

  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < bitmap.height; ++y) {
    // Copied by rows, because a surface's rows may be padded: its pitch can exceed the width times
    // the pixel size.
    std::memcpy(&bitmap.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch, rgba->w * kPixelBytes);
  }
  for (engine::Color& pixel : bitmap.pixels) {
    if (pixel.a != 255) pixel = pixel * engine::Color{pixel.a, pixel.a, pixel.a};
  }
  return bitmap;
}

std::optional<engine::AlphaMask> ReadAlphaMask(const std::string& file) {
  try {
    const Bitmap bitmap = LoadBitmap(file);
    engine::AlphaMask mask{.width = bitmap.width, .height = bitmap.height};
    mask.alpha.reserve(bitmap.pixels.size());
    for (const engine::Color& pixel : bitmap.pixels) mask.alpha.push_back(pixel.a);
    return mask;
  } catch (const Error&) {
    return std::nullopt;
  }
}

void SavePng(const Bitmap& bitmap, const std::string& file) {
  // A failure here is ignored, since a folder that is really missing makes the saving below fail.
  // A bare file name has no folder to create.
  std::error_code reportedBySaving;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), reportedBySaving);
  // The surface borrows the bitmap's pixels without copying them. Saving only reads them, which is
  // why the const can be cast away.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<engine::Color*>(bitmap.pixels.data()),
                                                           bitmap.width, bitmap.height, 8 * kPixelBytes,
                                                           bitmap.width * kPixelBytes, SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    Fail(fmt::format("{}: cannot write the image: {}", file, SDL_GetError()));
  }
}

}  // namespace tormelix::backend
