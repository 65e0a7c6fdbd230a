/*
 * Seats the roles that a player owns on the team screen's grid, squad by squad, and packs that
 * seating with the star skills into one troop.
 */
#include "balance/fleet.h"

#include "content/tables/role_table.h"
#include "screens/battle/setup/team_plans.h"

namespace tormelix::balance {

TROOP::TroopData DrawUp(const Tables& tables, const UserSaveData& player, std::span<const Squad> squads) {
  TEAM_PANEL::TeamPlans plans(tables, player, {});
  for (const auto& [typeId, most] : squads) {
    if (!player.Role.contains(typeId)) continue;
    const RoleRow& row = plans.GetRow(typeId);
    for (int placed = 0; placed < most; ++placed) {
      // Without a feasible cell nothing is placed, so `most` is a ceiling and earlier squads get
      // first pick.
      if (const auto cell = plans.findFesibleGrid(row.AirGround, row.InitCapacity)) plans.Place(*cell, typeId);
    }
  }

  TROOP::TroopData fleet{.role = player.Role, .teams = {plans.GetBattleArray().RoleIdMap}};
  for (int slot = 1; const auto& [skillId, grade] : player.StarSkillGrades) {
    if (slot <= TEAM_PANEL::SKILL_CNT) fleet.starskill[slot++] = {skillId, grade};
  }
  return fleet;
}

}  // namespace tormelix::balance
