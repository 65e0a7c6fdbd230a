/*
 * Turns a unit's footprint into cell indices, and a player's level into the set of open cells.
 */
#include "content/rules/formation_cells.h"

#include "content/tables/user_table.h"

namespace tormelix::GRID {

std::vector<int> CoveredCells(Cell base, const Footprint& size) {
  const int endColumn = base.column + size.columns;
  const int endRow = base.row + size.rows;
  // A block that sticks out is refused whole, not cut to fit.
  if (base.column < 0 || base.row < 0 || endColumn > kColumns || endRow > kRows) return {};

  std::vector<int> cells;
  for (int column = base.column; column < endColumn; ++column) {
    for (int row = base.row; row < endRow; ++row) cells.push_back(Cell{base.floor, column, row}.Index());
  }
  return cells;
}

std::set<int> UnlockedCells(const UserTable& table, int playerLevel) {
  const LevelRow* level = table.Level.Find(playerLevel);
  std::set<int> cells;
  for (const auto& [position, row] : table.CapacityOrder) {
    // `position` is the place in the opening order, and `row.Order` is the cell opened: a capacity
    // of 3 opens the cells at positions up to 3. A level without a row opens none.
    if (level && position <= level->Capacity) cells.insert(row.Order);
  }
  return cells;
}

}  // namespace tormelix::GRID
