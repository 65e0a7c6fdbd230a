// Another commander's stored troop, as the server keeps it and sends it to a player who is to fight it.
#pragma once

#include <map>
#include <utility>

#include "content/save_data.h"

namespace tormelix {

class Tables;

struct TroopSaveData {
  std::map<int, RoleSaveData> RoleSaveDataMap;        // By role type id; the records carry no `SId`.
  std::map<int, int> RoleTroopMap;                    // A unit's base cell to its role type id.
  std::map<int, std::pair<int, int>> PlanetSkillMap;  // Slot to star skill id and grade; two at most.
  TORMELIX_FIELDS(RoleSaveDataMap, RoleTroopMap, PlanetSkillMap)

  bool operator==(const TroopSaveData&) const = default;
};

// By the client's count: every unit that stands in a cell, and each star skill's grades. A cell whose role has no
// record adds nothing.
int64_t TroopCombat(const Tables& tables, const TroopSaveData& troop);

}  // namespace tormelix
