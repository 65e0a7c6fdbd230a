// Places on a texture or on the screen.
#pragma once

#include <algorithm>

namespace tormelix::backend {

// A box of whole pixels.
struct PixelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  PixelBox Intersection(const PixelBox& other) const {
    const int left = std::max(x, other.x);
    const int low = std::max(y, other.y);
    return {left, low, std::max(0, std::min(x + width, other.x + other.width) - left),
            std::max(0, std::min(y + height, other.y + other.height) - low)};
  }
  bool operator==(const PixelBox&) const = default;
};

}  // namespace tormelix::backend
