// A formation plan, as the team screen arranges it and the account file keeps it.
#pragma once

#include <map>
#include <utility>

#include "base/fields.h"

namespace tormelix {

// The star-skill slots of a plan, numbered from 1.
inline constexpr int SKILL_CNT = 2;

struct BattleArray {
  std::map<int, int> RoleIdMap;                     // A unit's base cell to its role type id.
  std::map<int, std::pair<int, int>> StarSkillMap;  // Slot to star skill id and grade.
  TORMELIX_FIELDS(RoleIdMap, StarSkillMap)

  bool operator==(const BattleArray&) const = default;
};

// By plan number, from 1.
using BattleArrayMap = std::map<int, BattleArray>;

}  // namespace tormelix
