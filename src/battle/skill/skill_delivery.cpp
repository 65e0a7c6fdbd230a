// What a firing of a skill does to its targets.
#include <algorithm>

#include "battle/buff/buff.h"
#include "battle/buff/effect.h"
#include "battle/coordinate/curve.h"
#include "battle/skill/base_skill.h"
#include "battle/skill/bullet.h"
#include "battle/skill/region.h"
#include "battle/warrior/warrior.h"
#include "core/const.h"
#include "ui/armature.h"

namespace tormelix::SKILL {

// The number of this firing is held in a local, so it stays the same for all the targets below
// even when a hit sets the skill off again and raises triggerCount_.
void clsBaseSkill::trigger() {
  const int triggerCount = ++triggerCount_;
  // Copies, since a hit may set this very skill off again, which picks anew.
  const EntityList picked = targets_.GetPickedTargetList();
  const RegionList regions = targets_.GetRegionList();

  for (Entity* target : picked) {
    row_->BulletTarget ? fireBullet(*target, triggerCount) : attachBuffs(*target, triggerCount);
  }
  // With bullets the effect is left to deliverToRegion, which plays it when a region-aimed bullet
  // lands.
  if (!row_->BulletTarget) {
    for (const auto& region : regions) playRegionEffect(*region);
  }
  // Dropped only after the loops, since castRiders may ask for the first pick while buffs are
  // being attached.
  targets_.DropPicks();
}

// With BulletHitParams the bullet delivers to whatever it touches on its way, tested at each frame
// event; without them it delivers to its target when the curve reports EVENT_HIT. Either way the
// lambda holds triggerCount by value, so a late hit still carries the number of the firing that
// launched it.
void clsBaseSkill::fireBullet(Entity& target, std::optional<int> triggerCount) {
  const auto bullet = BULLET_ENTITY::Create(*this, *delegator_, target);
  CURVE::clsBase& curve = bullet->GetCurve();
  if (row_->BulletHitParams) {
    hitAlong(curve, *bullet, *row_->BulletHitParams,
             [this, triggerCount](Entity& hit) { attachBuffs(hit, triggerCount); });
  } else {
    curve.AddEventListener(curve, CURVE::EVENT_HIT, [this, &target, triggerCount] {
      auto* region = row_->BulletTarget == BulletAim::Region ? dynamic_cast<REGION::clsBase*>(&target) : nullptr;
      region ? deliverToRegion(*region, triggerCount) : attachBuffs(target, triggerCount);
    });
  }
  bullet->Fire();
}

// The pick is made on impact and not at launch, so a strategy that goes by the region's range
// spares a warrior that has left it since. The effect plays even when nobody is picked.
void clsBaseSkill::deliverToRegion(REGION::clsBase& region, std::optional<int> triggerCount) {
  for (Entity* target : targets_.PickInRegion(region)) attachBuffs(*target, triggerCount);
  playRegionEffect(region);
}

void clsBaseSkill::playRegionEffect(REGION::clsBase& region) {
  if (row_->RegionArmature.empty()) return;
  BUFF::PlayArmature(region, row_->RegionArmature, ARMATURE::ANIMATION_MAP::SMITTEN, EffectPlace::Center);
}

void clsBaseSkill::attachBuffs(Entity& target, std::optional<int> triggerCount) {
  castRiders(TYPE_ATTACK_PRE, nullptr);

  // A harmful buff that misses still counts: only one that a rule prevents does not.
  bool harmed = false;
  for (const int buffId : row_->BuffTypeList) {
    auto skillData = std::make_shared<FormulaRecord>(GetBuffParam());
    if (triggerCount) skillData->Set("triggerCount", *triggerCount);
    const BUFF::BuffRef buff = BUFF::Attach(*caster_, delegator_.get(), target, buffId, std::move(skillData));
    harmed |= buff && !buff->GetPrevented() && buff->CheckTag(BuffTag::Harm);
  }

  if (harmed) castRiders(TYPE_ATTACK_DAMAGE, &target);
  castRiders(TYPE_ATTACK_POST, &target);
  if (const std::optional<PlacedEffect>& effect = row_->SmittenArmature) {
    target.SetSmittenArmature(
        BUFF::PlayArmature(target, effect->name, ARMATURE::ANIMATION_MAP::SMITTEN, effect->place));
  }
}

// The skills that ride on a warrior's normal attack. Without a target they take the first that the attack picks.
void clsBaseSkill::castRiders(SkillKind type, Entity* target) {
  const WARRIOR::clsWarrior* warrior = row_->SkillType == TYPE_NORMAL ? caster_->AsWarrior() : nullptr;
  if (!warrior) return;
  for (const SkillRef& rider : warrior->GetSkillByType(type)) {
    rider->CastAt(target ? target : targets_.GetFirstPicked());
  }
}

void clsBaseSkill::hitAlong(CURVE::clsBase& curve, Entity& mover, const HitParams& params,
                            std::function<void(Entity&)> deliver) {
  hitMemory_ = {};
  curve.SetFrameEventEnabled(true);
  curve.AddEventListener(curve, CURVE::EVENT_FRAME,
                         [this, &mover, params, deliver = std::move(deliver)] { hitTest(mover, params, deliver); });
}

// The maxHits limit holds for the mover's whole flight, because its hit count is not reset with
// the memory: with maxHits 3 and two hits so far, one more target ends it, however many overlap.
void clsBaseSkill::hitTest(Entity& mover, const HitParams& params, const std::function<void(Entity&)>& deliver) {
  const CampView view = targets_.GetCampView();
  const Box box = mover.GetBoundingBox();
  // By position, since a hit may summon warriors into the list.
  const EntityList& available = targets_.GetAvailable();
  for (size_t i = 0, count = available.size(); i < count && mover.GetHitCount() < params.maxHits; ++i) {
    Entity& each = *available[i];
    if (!view.Holds(each) || !each.CanBeTargeted() || !POSITION::HitTest(box, each.GetBoundingBox())) continue;
    if (std::ranges::find(hitMemory_.hit, &each) != hitMemory_.hit.end()) continue;
    // Remembered and counted before the delivery, so that whatever the delivery sets off already
    // finds this hit on record.
    hitMemory_.hit.push_back(&each);
    mover.SetHitCount(mover.GetHitCount() + 1);
    deliver(each);
  }
  // After the refresh time the same target can be hit again. The comparison is strict: if
  // FRAME_RATE were 30, a refreshSeconds of 0.5 would keep the memory on frame 15, which is
  // exactly 0.5, and clear it on frame 16.
  if (params.refreshSeconds < static_cast<double>(++hitMemory_.frames) / CONST::FRAME_RATE) hitMemory_ = {};
}

}  // namespace tormelix::SKILL
