/*
 * Packs boxes onto shelves as wide as the square. Take tries the open shelves of the same rounded
 * height, then cuts a new one from the free rows; an emptied shelf gives its rows back.
 */
#include "backend/gl/shelf_packer.h"

#include <bit>
#include <iterator>

namespace tormelix::backend {
namespace {

// Rounds up to one of four heights between two powers of two, so that few shelves are open and little is wasted.
int shelfHeightFor(int height) {
  // Height 100 has a step of 64 / 4 = 16 and becomes 112; height 20 has the least step, 8, and
  // becomes 24.
  const int step = std::max(8, static_cast<int>(std::bit_floor(static_cast<unsigned>(height))) / 4);
  return (height + step - 1) / step * step;
}

}  // namespace

std::optional<int> ShelfPacker::FreeSpans::Take(int length) {
  const auto span = std::ranges::find_if(spans_, [&](const auto& free) { return free.second >= length; });
  if (span == spans_.end()) return std::nullopt;
  const auto [start, available] = *span;
  spans_.erase(span);
  if (available > length) spans_[start + length] = available - length;
  return start;
}

int ShelfPacker::FreeSpans::GiveBack(int start, int length) {
  // Joining both neighbours keeps free stretches from ever touching. Giving back 10 to 20 between
  // free 0 to 10 and 20 to 50 leaves one stretch of 50.
  if (const auto after = spans_.extract(start + length)) length += after.mapped();
  if (const auto next = spans_.lower_bound(start); next != spans_.begin()) {
    auto& [beforeStart, beforeLength] = *std::prev(next);
    if (beforeStart + beforeLength == start) return beforeLength += length;
  }
  return spans_[start] = length;
}

std::optional<PixelBox> ShelfPacker::Take(int width, int height) {
  if (width > side_) return std::nullopt;
  const int shelfHeight = shelfHeightFor(height);
  for (auto& [y, shelf] : shelves_) {
    if (shelf.height != shelfHeight) continue;
    if (const auto x = shelf.free.Take(width)) return PixelBox{*x, y, width, height};
  }
  const auto y = freeRows_.Take(shelfHeight);
  if (!y) return std::nullopt;
  Shelf& shelf = shelves_.emplace(*y, Shelf{shelfHeight, FreeSpans(side_)}).first->second;
  // A new shelf has side_ free and width is no more than that, so this Take finds room.
  return PixelBox{*shelf.free.Take(width), *y, width, height};
}

void ShelfPacker::GiveBack(const PixelBox& box) {
  Shelf& shelf = shelves_.at(box.y);
  if (shelf.free.GiveBack(box.x, box.width) < side_) return;
  freeRows_.GiveBack(box.y, shelf.height);
  shelves_.erase(box.y);
}

}  // namespace tormelix::backend
