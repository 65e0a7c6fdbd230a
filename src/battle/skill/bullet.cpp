/*
 * Builds one projectile between two ends and flies it along the curve that its skill's row names.
 * Init makes the picture, the curve and the tether from the row; Fire then starts picture and
 * curve on the skill's timer tag, so Init must have run first. The end of the curve leads to the
 * bullet's release, which lets go of the curve and of the regions held as ends.
 */
#include "battle/skill/bullet.h"

#include "battle/buff/effect.h"
#include "battle/coordinate/curve.h"
#include "battle/fight/battle.h"
#include "battle/fight/battle_scene.h"
#include "battle/skill/base_skill.h"
#include "battle/warrior/warrior.h"
#include "ui/armature.h"

namespace tormelix::BULLET_ENTITY {
namespace {

bool isRegion(const Entity& entity) { return entity.GetEntityType() == BATTLE_ENTITY::TYPE_REGION; }

}  // namespace

clsBullet::clsBullet(SKILL::clsBaseSkill& skill, Entity& shooter, Entity& target)
    : Entity(BATTLE_ENTITY::TYPE_BULLET), skill_(Ref(&skill)), shooter_(Ref(&shooter)), target_(Ref(&target)) {
  SetTroop(skill.GetCaster().GetTroop());
  SetDirection({-1, 0, 0});
  // The skill lets go of its regions as soon as it has fired.
  for (Entity* end : {&shooter, &target}) {
    // One reference for each end that is a region, given back in OnRelease. A region that is both
    // ends is counted twice in both places.
    if (isRegion(*end)) end->Retain();
  }
}

void clsBullet::Init() {
  Entity::Init();
  const SkillRow& row = skill_->GetRow();
  // Without hit params in the skill's row, or without a bullet row for the armature, the capacity
  // keeps its default and so does the bounding box.
  if (const BulletRow* box = row.BulletHitParams ? SKILL::GetBulletInfo(row.BulletArmature) : nullptr) {
    capacity_ = {box->Capacity[0], box->Capacity[1], box->Capacity[2]};
  }
  if (!row.BulletArmature.empty()) createArmature();
  createCurve();
  // Has to follow createCurve, whose curve it listens to.
  if (!row.BulletLineArmature.empty()) createTether();
}

void clsBullet::OnRelease() {
  ReleaseAndReset(lineArmature_);
  ReleaseAndReset(curve_);
  for (const EntityRef& end : {shooter_, target_}) {
    if (isRegion(*end)) end->Release();
  }
  Entity::OnRelease();
}

void clsBullet::createArmature() {
  const SkillRow& row = skill_->GetRow();
  const WARRIOR::clsWarrior* warrior = skill_->GetCaster().AsWarrior();
  const double casterScale = warrior ? warrior->GetRole().row->ArmatureScale : 1;
  // The row's scale replaces that of the caster and is not multiplied by it: a warrior at 1.2 with
  // a row of 2 by 2 fires at 2.
  const BulletScaleSpec scale = row.BulletScale.value_or(BulletScaleSpec{casterScale, casterScale});
  ExchangeArmature(BUFF::CreateArmature(row.BulletArmature));
  GetArmature()->GetCProto().SetScale(scale.x, scale.y);
}

void clsBullet::createCurve() {
  const SkillRow& row = skill_->GetRow();
  Entity& caster = skill_->GetCaster();
  // A bullet may also start from something other than the caster, and then leaves from where that
  // would be hit. The start is fixed here, while the curve's target follows the entity.
  const Point3 start = shooter_.get() == &caster ? caster.GetAttackPosition() : shooter_->GetSmittenPosition();
  curve_ = CURVE::Create(row.BulletCurveType.value(), row.BulletCurveParams, *this,
                         {.self = {start}, .target = {.follows = target_.get()}, .caster = {.follows = &caster}});
  // Put off by a timer, since an immediate release would let go of the curve in the middle of its
  // own event.
  AddEventListener(*curve_, CURVE::EVENT_REACH, [this] { TIMER::ObjCallOnce(this, 0, [this] { Release(); }); });
}

void clsBullet::createTether() {
  lineArmature_ = BUFF::CreateTether(skill_->GetRow().BulletLineArmature);
  curve_->SetFrameEventEnabled(true);
  AddEventListener(*curve_, CURVE::EVENT_FRAME,
                   [this] { BUFF::LayTether(*lineArmature_, GetPosition(), shooter_->GetSmittenPosition()); });
}

void clsBullet::Fire() {
  const std::string_view tag = skill_->GetTimerTag();
  SetInBulletTime(tag == TIMER::BULLET_TIME_TAG);
  if (ARMATURE::clsArmature* armature = GetArmature()) {
    armature->AddTo(BATTLE::Current().GetScene().GetFightLayer());
    armature->Play({.name = ARMATURE::ANIMATION_MAP::BULLET, .typeFrame = true, .timerTag = tag});
  }
  // Comes last, as a way of no length arrives at once. A bullet without an armature flies all the
  // same, unseen.
  curve_->Run(tag);
}

std::shared_ptr<clsBullet> Create(SKILL::clsBaseSkill& skill, Entity& shooter, Entity& target) {
  return New<clsBullet>(skill, shooter, target);
}

void ClearAll() { BATTLE_ENTITY::ReleaseAll(BATTLE_ENTITY::TYPE_BULLET); }

}  // namespace tormelix::BULLET_ENTITY
