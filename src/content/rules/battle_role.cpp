/*
 * Builds the read-only record that a battle works from, out of a saved hero, an enemy or a bare
 * role id and level. Each path goes through `withStats`, which fills in what they share, and the
 * hero and enemy overloads then add their own skills. The grades have to be copied before a hero's
 * skills are listed, since the list reads them back.
 */
#include "content/rules/battle_role.h"

#include "base/lookup.h"
#include "content/rules/role_stats.h"
#include "content/tables/equipment_table.h"

namespace tormelix {
namespace {

template <class Unit>
std::shared_ptr<BattleRole> withStats(const Tables& tables, int typeId, const Unit& unit) {
  auto role = std::make_shared<BattleRole>();
  role->typeId = typeId;
  // A pointer into the tables, not a copy, so the tables must outlive the role.
  role->row = &tables.Get<RoleTable>().Role.At(typeId);
  role->rank = unit.Rank();
  role->combat = CombatPower(tables, unit);
  role->skillGrades = unit.SkillGrades;
  for (size_t i = 0; i < kAttributeCount; ++i) role->attributes[i] = AttrOf(tables, unit, static_cast<Attribute>(i));
  return role;
}

}  // namespace

// A skill without a recorded grade counts as grade 1.
int BattleRole::GetSkillGrade(int skillId) const { return Lookup(skillGrades, skillId).value_or(1); }

BattleRoleRef MakeBattleRole(const Tables& tables, const RoleSaveData& hero) {
  const std::shared_ptr<BattleRole> role = withStats(tables, hero.TypeId, hero);
  for (const int skillId : role->row->SkillsAt(hero.Quality)) {
    role->skills.push_back({skillId, role->GetSkillGrade(skillId)});
  }
  for (const auto& [slot, piece] : hero.Equipment) {
    const EquipmentRow* row = tables.Get<EquipmentTable>().Equipment.Find(piece.TypeId);
    // The piece's level serves as the skill's grade. These skills stand after the role's own, and
    // a piece without a row or an extra skill adds none.
    if (row && row->ExtraSkill) role->skills.push_back({*row->ExtraSkill, piece.Level});
  }
  return role;
}

BattleRoleRef MakeBattleRole(const Tables& tables, const NpcData& npc) {
  const std::shared_ptr<BattleRole> role = withStats(tables, npc.RoleId, npc);
  // An enemy fights with just the skills in its own grade map; those of the role's row are not
  // added.
  for (const auto& [skillId, grade] : npc.SkillGrades) role->skills.push_back({skillId, grade});
  role->color = npc.Color;
  role->hue = npc.Hue;
  role->scale = npc.Scale.value_or(1);
  return role;
}

BattleRoleRef MakeBattleRole(const Tables& tables, int roleId, int level) {
  RoleSaveData hero;
  hero.TypeId = roleId;
  hero.Level = level;
  return MakeBattleRole(tables, hero);
}

}  // namespace tormelix
