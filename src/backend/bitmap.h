// Pixels in memory, and their way from and to image files.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/platform.h"

namespace tormelix::backend {

// Row by row from the top, with the colours already multiplied by their alpha.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<engine::Color> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, engine::Color color = engine::kClear)
      : width(width), height(height), pixels(static_cast<size_t>(width) * height, color) {}

  engine::Color& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const engine::Color& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Both throw an Error that names the file.
Bitmap LoadBitmap(const std::string& file);
// None for a file that cannot be read.
std::optional<engine::AlphaMask> ReadAlphaMask(const std::string& file);
void SavePng(const Bitmap& bitmap, const std::string& file);

}  // namespace tormelix::backend
