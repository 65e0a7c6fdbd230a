/*
 * Gives a skill without a warrior a caster with attributes, a place and an automatic cast.
 */
#include "battle/fight/star_skill_entity.h"

#include "battle/fight/team.h"
#include "battle/skill/base_skill.h"

namespace tormelix::STAR_SKILL_ENTITY {

std::optional<double> clsStarSkillEntity::GetAttr(Attribute attribute) const {
  // The sheet wins even for Level; level_ is used only when the row has none, and the rest falls
  // back to Entity.
  if (const auto value = SKILL::GetVirtualSkillInfoByType(skillTypeId_).GetAttr(attribute)) return value;
  return attribute == Attribute::Level ? level_ : Entity::GetAttr(attribute);
}

Point3 clsStarSkillEntity::GetPosition() {
  return GRID::Create(GRID::kColumns / 2.0, GRID::kMiddleRow, 0).GenPosition(GetTeam().GetPlacement());
}

void clsStarSkillEntity::DoAutoCast(SKILL::clsBaseSkill& skill) { skill.Cast(GetCamp() == CONST::CAMP_ATTACK); }

}  // namespace tormelix::STAR_SKILL_ENTITY
