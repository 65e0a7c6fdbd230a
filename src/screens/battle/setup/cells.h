// The blocks of cells that units cover, and the levels at which the cells open.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "content/formation.h"
#include "content/rules/formation_cells.h"
#include "content/tables/role_table.h"

namespace tormelix {
struct UserTable;
}

namespace tormelix::TEAM_PANEL {

using GRID::Cell;
using GRID::kCellCount;

using GRID::CoveredCells;
using GRID::UnlockedCells;
// The base of the block whose middle is nearest to a point, which is given in cells from the middle of the first one.
Cell BaseAround(Floor floor, double column, double row, const Footprint& size);

// None for a cell that no level opens.
std::optional<int> UnlockLevelOf(const UserTable& table, int index);

}  // namespace tormelix::TEAM_PANEL
