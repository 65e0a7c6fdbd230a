// What a skill fires at a warrior or a region. The skill listens to its curve; the bullet goes once that has ended.
#pragma once

#include "battle/fight/battle_entity.h"

namespace tormelix::BULLET_ENTITY {

class clsBullet : public Entity {
 public:
  clsBullet(SKILL::clsBaseSkill& skill, Entity& shooter, Entity& target);

  CURVE::clsBase& GetCurve() const { return *curve_; }
  // It flies on its skill's timer tag, and so through bullet time once that has been cast manually.
  void Fire();

 private:
  void Init() override;
  void OnRelease() override;
  Box GenBoundingBox() override { return Box::Standing(GetPosition(), capacity_); }

  void createArmature();
  void createCurve();
  void createTether();

  const SkillRef skill_;
  const EntityRef shooter_;
  const EntityRef target_;
  Vector3 capacity_;
  std::shared_ptr<CURVE::clsBase> curve_;
  ArmatureRef lineArmature_;
};

std::shared_ptr<clsBullet> Create(SKILL::clsBaseSkill& skill, Entity& shooter, Entity& target);

// Those in flight deliver nothing.
void ClearAll();

}  // namespace tormelix::BULLET_ENTITY
