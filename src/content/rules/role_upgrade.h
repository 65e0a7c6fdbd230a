// Growing a hero: levels, skill grades, stars, and the equipment that a quality asks for.
// The checks read the pieces of `role.Equipment`, and throw for a role without a row.
#pragma once

#include "content/save_data.h"
#include "content/tables/role_table.h"

namespace tormelix {

struct LevelProgress {
  int level = 1;
  int64_t exp = 0;

  bool operator==(const LevelProgress&) const = default;
};

// A hero never passes its player's level: there its experience stops one short of the next.
LevelProgress AddRoleExp(const RoleRow& row, LevelProgress progress, int64_t exp, int playerLevel);

// The gas that raises a skill from its grade; none for a skill that the role does not list, and at the top grade.
std::optional<int64_t> GetSkillGradeupRequirement(const Tables& tables, const RoleSaveData& role, int skillTypeId);
// Gives grade 1 of every skill that the hero's quality has opened and that it has no grade of yet.
void OpenSkills(const RoleRow& row, RoleSaveData& role);

// Whether the pieces for the next star are in the bag. Gas is not considered.
bool CheckStarUp(const Tables& tables, const RoleSaveData& role, const ItemCounts& bag);

// Whether every slot of the role's quality holds a piece.
bool IsFullyEquipped(const Tables& tables, const RoleSaveData& role);

// Whether some empty slot could be filled from the bag or by crafting.
bool CheckEquip(const Tables& tables, const RoleSaveData& role, const ItemCounts& bag);

// The empty slots that the bag can fill now, each with its equipment. The lower slot wins an item that two need.
std::map<int, int> PlanOneTouchEquip(const Tables& tables, const RoleSaveData& role, ItemCounts bag);

// The pieces given in place of a hero that the player already has.
ItemCounts GetRoleReplaceItemMap(const RoleRow& row);

}  // namespace tormelix
