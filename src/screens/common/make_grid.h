// A uniform grid over a map, which places what stands on it by cell id: the colony's planets, the lost ruins' fog.
#pragma once

#include <memory>

#include "engine/geometry.h"

namespace tormelix::MAKE_GRID {

// Cells count from 1: column `gx` from the left, row `gy` from the bottom, and a cell's id is gx * mask + gy, so a
// mask of 100 allows at most 99 rows.
class clsMakeGrid {
 public:
  clsMakeGrid(double width, double height, int columns, int rows, int mask = 100);

  // Left, bottom, width and height.
  engine::Rect GetGridRegion(int gx, int gy) const;
  engine::Rect GetGridRegionByGridId(int gridId) const;
  engine::Vec2 GetCenterPositionByGridId(int gridId) const;
  int GetMask() const { return mask_; }

 private:
  double cellWidth_;
  double cellHeight_;
  int mask_;
};

std::unique_ptr<clsMakeGrid> CreateMakeGrid(double width, double height, int columns, int rows, int mask = 100);

}  // namespace tormelix::MAKE_GRID
