/*
 * Adds up a troop's strength: a role's combat power is worked out once per type id, then counted
 * again for each cell that holds that type, and star skill grades are added at a flat rate.
 */
#include "content/troop_save_data.h"

#include "content/rules/role_stats.h"

namespace tormelix {

int64_t TroopCombat(const Tables& tables, const TroopSaveData& troop) {
  std::map<int, int64_t> combatOfRole;
  for (const auto& [typeId, role] : troop.RoleSaveDataMap) combatOfRole[typeId] = CombatPower(tables, role);
  int64_t combat = 0;
  for (const auto& [cell, typeId] : troop.RoleTroopMap) {
    if (const auto found = combatOfRole.find(typeId); found != combatOfRole.end()) combat += found->second;
  }
  // Widened first, so that the product is at least 64 bits wide.
  for (const auto& [slot, skill] : troop.PlanetSkillMap) combat += int64_t{skill.second} * kCombatPerStarSkillGrade;
  return combat;
}

}  // namespace tormelix
