// Which cells of a formation a unit covers, and which cells a player's level opens. The team screen and the server's
// rival commanders place units by the same rules.
#pragma once

#include <set>
#include <vector>

#include "content/formation.h"
#include "content/tables/role_table.h"

namespace tormelix {
struct UserTable;
}

namespace tormelix::GRID {

// The indices of the block that has `base` at its front and top; empty when that does not lie wholly on the floor.
std::vector<int> CoveredCells(Cell base, const Footprint& size);

std::set<int> UnlockedCells(const UserTable& table, int playerLevel);

}  // namespace tormelix::GRID
