// The arithmetic of a formation's fifty cells, and the levels at which they open.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "battle/coordinate/grid.h"
#include "content/role_table.h"

namespace tormelix {
struct UserTable;
}

namespace tormelix::TEAM_PANEL {

inline constexpr int kCellCount = 2 * GRID::kFloorCells;

// Column 0 is the front, and row 0 the top.
struct Cell {
  Floor floor = Floor::Ground;
  int column = 0;
  int row = 0;

  static constexpr Cell At(int index) {
    const int onFloor = (index - 1) % GRID::kFloorCells;
    return {index > GRID::kFloorCells ? Floor::Air : Floor::Ground, onFloor / GRID::kRows, onFloor % GRID::kRows};
  }
  constexpr int Index() const { return (floor == Floor::Air ? GRID::kFloorCells : 0) + column * GRID::kRows + row + 1; }
};

// The indices of the block that has `base` at its front and top; empty when that does not lie wholly on the floor.
std::vector<int> CoveredCells(Cell base, const Footprint& size);
// The base of the block whose middle is nearest to a point, which is given in cells from the middle of the first one.
Cell BaseAround(Floor floor, double column, double row, const Footprint& size);

std::set<int> UnlockedCells(const UserTable& table, int playerLevel);
// None for a cell that no level opens.
std::optional<int> UnlockLevelOf(const UserTable& table, int index);

}  // namespace tormelix::TEAM_PANEL
