// A role as a battle takes it: everything worked out beforehand, whether it is a player's hero, an enemy or a summon.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "content/tables/npc_table.h"

namespace tormelix {

struct RoleSaveData;

struct GradedSkill {
  int skillId = 0;
  int grade = 1;
};

struct BattleRole {
  int typeId = 0;
  const RoleRow* row = nullptr;
  RoleRank rank;
  int64_t combat = 0;
  // With equipment and overrides.
  std::array<std::optional<double>, kAttributeCount> attributes;
  // The skills that it fights with, in order; and its grades, for those that it is given later.
  std::vector<GradedSkill> skills;
  SkillGradeMap skillGrades;

  // How an enemy differs in looks from its role.
  std::optional<std::array<int, 3>> color;
  std::optional<double> hue;
  double scale = 1;

  std::optional<double> GetAttr(Attribute attribute) const { return attributes[static_cast<size_t>(attribute)]; }
  int GetSkillGrade(int skillId) const;
};

using BattleRoleRef = std::shared_ptr<const BattleRole>;

// Grid index (1 to 25 on the ground, 26 to 50 in the air) -> the role that stands there.
using RoleMap = std::map<int, BattleRoleRef>;

// All three throw for a role id without a row.
BattleRoleRef MakeBattleRole(const Tables& tables, const RoleSaveData& hero);
BattleRoleRef MakeBattleRole(const Tables& tables, const NpcData& npc);
// At one star and the first quality, without equipment.
BattleRoleRef MakeBattleRole(const Tables& tables, int roleId, int level);

}  // namespace tormelix
