// A cast that the caster acts out. The events of its animation fire the skill, and send the caster along its curves.
#include <algorithm>

#include "battle/coordinate/curve.h"
#include "battle/fight/battle_entity.h"
#include "battle/frame_timer.h"
#include "battle/skill/base_skill.h"
#include "ui/armature.h"

namespace tormelix::SKILL {
namespace {

constexpr int kRepeatForever = 0;

}  // namespace

void clsBaseSkill::playAnimation(bool manual) {
  stopAnimation();
  faceTargets();
  // A step of the animation goes on to its other events even when one of them has ended the cast.
  const auto whileAnimating = [this](auto handler) {
    return [this, handler] {
      if (animation_) handler();
    };
  };
  const std::string name = fmt::format("skill_{}", *animationIndex_);
  caster_->GetArmature()->Play({.name = name,
                                .restart = true,
                                .loop = row_->Count,
                                .typeFrame = true,
                                .timerTag = timerTag_,
                                .onStop = whileAnimating([this] { onAnimationReplaced(); }),
                                .onEnd = whileAnimating([this] {
                                  animation_.reset();
                                  endCast();
                                }),
                                .onEvent = {{"forwardA", whileAnimating([this] { onForward(); })},
                                            {"mainA", whileAnimating([this, manual] { onMain(manual); })},
                                            {"hit", whileAnimating([this] { trigger(); })},
                                            {"backwardA", whileAnimating([this] { onBackward(); })}}});
  animation_ = {.origin = caster_->GetPosition()};
}

void clsBaseSkill::faceTargets() {
  const EntityList& picked = targets_.GetPickedTargetList();
  if (picked.empty() || std::ranges::find(picked, caster_.get()) != picked.end()) return;
  caster_->SetDirection(picked.front()->GetPosition() - caster_->GetPosition());
  caster_->UpdateScreenStatus();
}

void clsBaseSkill::onForward() {
  if (std::exchange(animation_->forwardSeen, true) || !row_->ForwardCurve) return;
  Entity* target = targets_.GetFirstPicked();
  if (!target) return;
  createCurve(*row_->ForwardCurve, row_->ForCurveParams, target->GetPosition());
  runCurve("forward", row_->Count);
}

void clsBaseSkill::onMain(bool manual) {
  if (std::exchange(animation_->mainSeen, true)) return;
  status_ = STATUS_NORMAL;
  if (manual) endBulletTime();
  Entity* target = row_->CastCurve ? targets_.GetFirstPicked() : nullptr;
  if (!target) return;

  CURVE::clsBase& curve = createCurve(*row_->CastCurve, row_->CastCurveParams, target->GetPosition());
  caster_->SetHitCount(0);
  hitAlong(curve, *caster_, row_->CastHitParams.value_or(HitParams{}), [this](Entity& hit) {
    row_->BulletTarget == BulletAim::Entity ? fireBullet(hit, std::nullopt) : attachBuffs(hit, std::nullopt);
  });
  runCurve(kMainClip, 1);
}

void clsBaseSkill::onBackward() {
  if (std::exchange(animation_->backwardSeen, true) || !row_->BackwardCurve) return;
  createCurve(*row_->BackwardCurve, row_->BackCurveParams, caster_->GetPosition());
  runCurve("backward", row_->Count);
}

CURVE::clsBase& clsBaseSkill::createCurve(CurveType type, const CurveParams& params, const Point3& target) {
  ReleaseAndReset(curve_);
  const Point3& origin = animation_->origin;
  curve_ = CURVE::Create(type, params, *caster_, {.self = {origin}, .target = {target}, .caster = {origin}});
  return *curve_;
}

// The clip repeats for as long as the way takes.
void clsBaseSkill::runCurve(std::string_view clip, int mainCount) {
  status_ = STATUS_MOVING;
  curve_->AddEventListener(*curve_, CURVE::EVENT_REACH, [this, mainCount] {
    caster_->GetArmature()->SwitchClip(kMainClip, mainCount, true);
    ReleaseAndReset(curve_);
    status_ = STATUS_NORMAL;
  });
  // Before the run, which for a way of no length arrives at once.
  caster_->GetArmature()->SwitchClip(clip, kRepeatForever);
  curve_->Run(timerTag_);
}

// Its end will never come, so the cast ends here; but not in the middle of the play that replaces it.
void clsBaseSkill::onAnimationReplaced() {
  animation_.reset();
  ReleaseAndReset(curve_);
  if (command_) CallAfter(this, 0, timerTag_, [this] { endCast(); });
}

void clsBaseSkill::stopAnimation() {
  ReleaseAndReset(curve_);
  if (std::exchange(animation_, std::nullopt)) caster_->OnInterrupt();
}

}  // namespace tormelix::SKILL
