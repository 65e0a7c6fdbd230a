// The cells of a team's formation: two floors of five columns by five rows. Indices 1 to 25 run down the ground's
// columns from the front; 26 to 50 are the same cells in the air.
#pragma once

#include "content/char_kind.h"

namespace tormelix::GRID {

inline constexpr int kColumns = 5;
inline constexpr int kRows = 5;
inline constexpr int kFloorCells = kColumns * kRows;
inline constexpr int kCellCount = 2 * kFloorCells;

// Column 0 is the front, and row 0 the top.
struct Cell {
  Floor floor = Floor::FLOOR_GROUND;
  int column = 0;
  int row = 0;

  static constexpr Cell At(int index) {
    const int onFloor = (index - 1) % kFloorCells;
    return {index > kFloorCells ? Floor::FLOOR_AIR : Floor::FLOOR_GROUND, onFloor / kRows, onFloor % kRows};
  }
  // 1 to 25 on either floor.
  constexpr int IndexOnFloor() const { return column * kRows + row + 1; }
  constexpr int Index() const { return (floor == Floor::FLOOR_AIR ? kFloorCells : 0) + IndexOnFloor(); }
};

constexpr bool IsCellIndex(int index) { return index >= 1 && index <= kCellCount; }

}  // namespace tormelix::GRID
