/*
 * Divides a width and height evenly into cells, and finds a cell's rectangle or centre from its
 * column and row or from the id that packs both.
 */
#include "screens/common/make_grid.h"

namespace tormelix::MAKE_GRID {

clsMakeGrid::clsMakeGrid(double width, double height, int columns, int rows, int mask)
    : cellWidth_(width / columns), cellHeight_(height / rows), mask_(mask) {}

engine::Rect clsMakeGrid::GetGridRegion(int gx, int gy) const {
  return {(gx - 1) * cellWidth_, (gy - 1) * cellHeight_, cellWidth_, cellHeight_};
}

// With a mask of 100, id 302 is column 3, row 2; cells of 50 by 40 then give left 100 and bottom
// 40.
engine::Rect clsMakeGrid::GetGridRegionByGridId(int gridId) const {
  return GetGridRegion(gridId / mask_, gridId % mask_);
}

engine::Vec2 clsMakeGrid::GetCenterPositionByGridId(int gridId) const { return GetGridRegionByGridId(gridId).Center(); }

std::unique_ptr<clsMakeGrid> CreateMakeGrid(double width, double height, int columns, int rows, int mask) {
  return std::make_unique<clsMakeGrid>(width, height, columns, rows, mask);
}

}  // namespace tormelix::MAKE_GRID
