/*
 * Turns a point into the base cell of a unit's block, and searches the level table for the level
 * that opens a cell.
 */
#include "screens/battle/setup/cells.h"

#include <cmath>

#include "content/tables/user_table.h"

namespace tormelix::TEAM_PANEL {

Cell BaseAround(Floor floor, double column, double row, const Footprint& size) {
  // Half the size comes off and the rest rounds up: two columns around 1.6 give ceil(0.6) = 1, so
  // columns 1 and 2. A point off the grid can give a negative base.
  return {floor, static_cast<int>(std::ceil(column - size.columns / 2.0)),
          static_cast<int>(std::ceil(row - size.rows / 2.0))};
}

std::optional<int> UnlockLevelOf(const UserTable& table, int index) {
  // Levels are tried upwards from 1, so the lowest that opens the cell wins; the search ends at
  // the first level without a row.
  for (int level = 1; table.Level.Find(level); ++level) {
    if (UnlockedCells(table, level).contains(index)) return level;
  }
  return std::nullopt;
}

}  // namespace tormelix::TEAM_PANEL
