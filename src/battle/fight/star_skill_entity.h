// The invisible caster of a troop's own skill, such as a star skill. It stands in the middle of its team's ground.
#pragma once

#include "battle/fight/battle_entity.h"

namespace tormelix::STAR_SKILL_ENTITY {

class clsStarSkillEntity : public Entity {
 public:
  clsStarSkillEntity(int skillTypeId, int level)
      : Entity(BATTLE_ENTITY::TYPE_CASTER), skillTypeId_(skillTypeId), level_(level) {}

  int GetSkillTypeId() const { return skillTypeId_; }
  void SetLevel(int level) { level_ = level; }

  // From the skill's row of the VirtualSkill sheet.
  std::optional<double> GetAttr(Attribute attribute) const override;
  Point3 GetPosition() override;
  void DoAutoCast(SKILL::clsBaseSkill& skill) override;

 private:
  const int skillTypeId_;
  int level_;
};

}  // namespace tormelix::STAR_SKILL_ENTITY
