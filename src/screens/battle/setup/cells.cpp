#include "screens/battle/setup/cells.h"

#include <cmath>

#include "content/tables/user_table.h"

namespace tormelix::TEAM_PANEL {

std::vector<int> CoveredCells(Cell base, const Footprint& size) {
  const int endColumn = base.column + size.columns;
  const int endRow = base.row + size.rows;
  if (base.column < 0 || base.row < 0 || endColumn > GRID::kColumns || endRow > GRID::kRows) return {};

  std::vector<int> cells;
  for (int column = base.column; column < endColumn; ++column) {
    for (int row = base.row; row < endRow; ++row) cells.push_back(Cell{base.floor, column, row}.Index());
  }
  return cells;
}

Cell BaseAround(Floor floor, double column, double row, const Footprint& size) {
  return {floor, static_cast<int>(std::ceil(column - size.columns / 2.0)),
          static_cast<int>(std::ceil(row - size.rows / 2.0))};
}

std::set<int> UnlockedCells(const UserTable& table, int playerLevel) {
  const LevelRow* level = table.Level.Find(playerLevel);
  std::set<int> cells;
  for (const auto& [position, row] : table.CapacityOrder) {
    if (level && position <= level->Capacity) cells.insert(row.Order);
  }
  return cells;
}

std::optional<int> UnlockLevelOf(const UserTable& table, int index) {
  for (int level = 1; table.Level.Find(level); ++level) {
    if (UnlockedCells(table, level).contains(index)) return level;
  }
  return std::nullopt;
}

}  // namespace tormelix::TEAM_PANEL
