// Hands out boxes of a square in rows of like heights, and takes them back.
#pragma once

#include <map>
#include <optional>

#include "backend/pixel_box.h"

namespace tormelix::backend {

class ShelfPacker {
 public:
  explicit ShelfPacker(int side) : side_(side), freeRows_(side) {}

  std::optional<PixelBox> Take(int width, int height);
  void GiveBack(const PixelBox& box);

 private:
  // The free stretches of a line.
  class FreeSpans {
   public:
    explicit FreeSpans(int length) : spans_{{0, length}} {}
    std::optional<int> Take(int length);
    // Answers the length of the free stretch that it becomes part of.
    int GiveBack(int start, int length);

   private:
    std::map<int, int> spans_;  // Start to length.
  };

  struct Shelf {
    int height;
    FreeSpans free;
  };

  int side_;
  FreeSpans freeRows_;
  std::map<int, Shelf> shelves_;  // By their y.
};

}  // namespace tormelix::backend
