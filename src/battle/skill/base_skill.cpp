/*
 * Runs a skill from filling its energy to the end of its cast. Cast checks targets, cooldown and
 * statuses, takes the cost and goes on to castBody, for a manual cast only after a banner that
 * plays while the battle is paused. The body starts the cooldown and leaves the triggers to an
 * animation or to a chain of timers. At the end endCast stops the command, if there is one, and
 * Stop clears whatever is still pending. Stop and OnRelease both end the bullet time, so that a
 * cast cut short does not leave the battle paused.
 */
#include "battle/skill/base_skill.h"

#include <algorithm>

#include "battle/buff/buff.h"
#include "battle/buff/buffed_attr.h"
#include "battle/buff/effect.h"
#include "battle/buff/verbs.h"
#include "battle/coordinate/curve.h"
#include "battle/fight/battle.h"
#include "battle/fight/troop.h"
#include "battle/frame_timer.h"
#include "battle/warrior/command.h"
#include "battle/warrior/warrior.h"
#include "content/formula/evaluator.h"
#include "core/const.h"
#include "core/hook.h"
#include "engine/skeleton.h"
#include "ui/armature.h"

namespace tormelix::SKILL {
namespace {

constexpr int kBannerZOrder = 8 * POSITION::Z_ORDER_SCALE_Y;
constexpr int kSpecialEffectZOrder = 7 * POSITION::Z_ORDER_SCALE_Y;
constexpr int kFullMpShake = 1;

constexpr HOOK::Hook<clsObject&> kFullMpHooks[] = {
    HOOK::HookType::NewbieBaseSkillMax, HOOK::HookType::NewbieNotFirstBattleSkillMax, {"SpecificBattleSkillMax"}};

// Empty for a caster that is no warrior, and for a warrior whose row lists no animation for this
// skill.
std::optional<int> findAnimationIndex(Entity& caster, int skillId) {
  const WARRIOR::clsWarrior* warrior = caster.AsWarrior();
  if (!warrior) return std::nullopt;
  const std::map<int, int>& indices = warrior->GetRole().row->SkillArmature;
  const auto entry = indices.find(skillId);
  return entry == indices.end() ? std::nullopt : std::optional(entry->second);
}

}  // namespace

clsBaseSkill::clsBaseSkill(const SkillRow& row, int grade, Entity& caster, Entity& delegator)
    : row_(&row),
      caster_(Ref(&caster)),
      delegator_(Ref(&delegator)),
      scope_{ModuleState<Evaluator>(), &BUFF::GetFormulaHost(), grade, &caster, &delegator},
      animationIndex_(findAnimationIndex(caster, row.id)) {}

void clsBaseSkill::OnRelease() {
  stopAnimation();
  ReleaseAndReset(banner_);
  endBulletTime();
  targets_.Forget();
  point_.reset();
  Unregister(*this);
  clsObject::OnRelease();
}

void clsBaseSkill::SetPoint(Entity* point) { point_ = point ? Ref(point) : nullptr; }

FormulaRecord clsBaseSkill::GetBuffParam() const {
  FormulaRecord record = row_->EvaluateBuffParam(scope_);
  record.Merge(param_);
  return record;
}

void clsBaseSkill::UpdateWidget() const {
  if (const auto widget = widget_.lock()) widget->UpdateEffect();
}

double clsBaseSkill::GetCostMp() {
  // Worked out once and then kept, so later changes to the caster do not alter the cost.
  if (!costMp_) costMp_ = row_->EvaluateCostMp(scope_);
  return *costMp_;
}

void clsBaseSkill::SetMp(double value) {
  const double old = std::exchange(mp_, value);
  if (row_->SkillType == TYPE_MANUAL) onManualMpChanged(old);
}

void clsBaseSkill::onManualMpChanged(double old) {
  if (const auto widget = widget_.lock()) {
    widget->SetMp(mp_);
    // Reacts to reaching the cost, not to being full: at a cost of 100, going from 80 to 120
    // shakes the screen, while going from 100 to 120 does not.
    if (old < GetCostMp() && CheckMp()) {
      BATTLE::Current().ShakeScreen(kFullMpShake);
      CallAfter(this, 0, timerTag_, [this] {
        for (const auto hook : kFullMpHooks) HOOK::DoHook(hook, *this);
      });
    }
  }
  // The flag is set last, when the skill is full and on auto, and a skill that already waits for
  // its cast does not queue a second one.
  if (!CheckMp() || !caster_->GetTroop().GetAutoFight() || std::exchange(autoCastPending_, true)) return;
  CallAfter(this, 0, timerTag_, [this] {
    // Cleared before the cast, so that energy gained during it can queue the next.
    autoCastPending_ = false;
    // A mode may fill the skill before there is a field to cast it on.
    const BATTLE::clsBattle* battle = BATTLE::GetCurrent();
    if (battle && battle->HasLoaded() && !caster_->GetDead()) caster_->DoAutoCast(*this);
  });
}

double clsBaseSkill::GetCoolDownTime() const {
  // The coefficient starts from 1 before buffs: if they bring it to 0.75, a cooldown of 8 seconds
  // takes 6.
  return row_->EvaluateCooldownTime(scope_) * BUFF::GetBuffedNumber(*caster_, Attribute::SkillCoolCo, 1);
}

// Counted in the application's frames, which run on through pauses; and in whole ones, so that rounding cannot make it
// depend on when the battle began.
bool clsBaseSkill::GetCoolDownStatus() const {
  constexpr double kRoundingSlack = 1e-6;
  if (!lastCastFrame_) return true;
  // The slack guards the truncation: 0.29 seconds at, say, 100 frames a second comes out just
  // under 29 and would be cut to 28.
  const auto frames = static_cast<int64_t>(GetCoolDownTime() * CONST::FRAME_RATE + kRoundingSlack);
  // More frames than the cooldown must have passed: with 60 frames and a cast on frame 1000, the
  // skill is ready on frame 1061.
  return frames < TIMER::GetMainFrameIndex() - *lastCastFrame_;
}

bool clsBaseSkill::CheckCast() const {
  // Energy is not part of this check, and Cast takes the cost without asking for it, so callers
  // have to look at it first.
  return enabled_ && GetCoolDownStatus() && !BUFF::HasStatus(*caster_, BUFF::STATUS::STUN) &&
         !BUFF::HasStatus(*caster_, BUFF::STATUS::BAN_SKILL);
}

bool clsBaseSkill::CheckTarget() { return !targets_.GetPickedTargetList(true).empty(); }

bool clsBaseSkill::CheckEnabled() {
  if (!CheckTarget()) return false;
  if (!row_->TriggerType) return true;
  const auto param = std::make_shared<const FormulaRecord>(GetBuffParam());
  // A single target that fails the trigger condition refuses the whole cast. The parameters are
  // evaluated once and shared by all targets.
  return std::ranges::all_of(targets_.GetPickedTargetList(),
                             [&](Entity* target) { return row_->EvaluateTriggerType(scope_, target, param); });
}

bool clsBaseSkill::IsDueAtThisStage() const { return row_->RedoAfterStage || BATTLE::Current().GetFightCount() == 1; }

void clsBaseSkill::CastAt(Entity* point) {
  SetPoint(point);
  Cast();
}

void clsBaseSkill::Cast(bool manual) {
  // A refused cast ends here, before any energy is spent or the cooldown starts.
  refused_ = !CheckEnabled() || !CheckCast();
  if (refused_) return endCast();

  status_ = STATUS_PRECAST;
  if (row_->SkillType == TYPE_AUTO) caster_->AddMp(-GetCostMp());
  // Empties the bar whatever it held: 140 at a cost of 100 leaves 0, not 40.
  if (row_->SkillType == TYPE_MANUAL) SetMp(0);
  if (!manual) return castBody(false);

  // Set before the pause, so that the timers of this cast do not wait under the tag that the
  // battle stops.
  timerTag_ = TIMER::BULLET_TIME_TAG;
  startBulletTime();
  showBanner();
}

void clsBaseSkill::showBanner() {
  ReleaseAndReset(banner_);
  banner_ = BUFF::CreateScreenEffect("xingqiujinenglogo1_effect", kBannerZOrder);
  const std::string title = fmt::format("publish/ui/star_skill/{}.png", row_->id);
  for (const char* bone : {"Layer3", "Layer3_Copy1", "Layer3_Copy3"}) banner_->GetSkeleton().SetBoneImage(bone, title);
  banner_->Play({.name = "play1", .onEnd = [this] {
                   ReleaseAndReset(banner_);
                   castBody(true);
                 }});
}

void clsBaseSkill::castBody(bool manual) {
  // The cooldown runs from here, so the time that a manual cast spends on its banner is not part
  // of it.
  lastCastFrame_ = TIMER::GetMainFrameIndex();
  triggerCount_ = 0;
  if (manual && !widget_.expired()) {
    // The skill is ready on the frame after its cooldown.
    TIMER::ObjCallOnce(this, GetCoolDownTime() + 2.0 / CONST::FRAME_RATE, [this] { UpdateWidget(); });
  }
  playSpecialEffect();

  if (caster_->AsWarrior()) {
    if (row_->SkillType == TYPE_NORMAL) caster_->AddMp(caster_->GetAttr(Attribute::EnergyGrowByAtt).value_or(0));
    // With an animation the triggers are left to it; otherwise they follow the times in the row.
    HasAnimation() ? playAnimation(manual) : beginTimedTriggers();
  } else if (caster_->GetEntityType() == BATTLE_ENTITY::TYPE_CASTER) {
    if (manual) {
      // Runs under the bullet time tag; a timer that the pause holds up could never lift that
      // pause. The triggers below do not wait for it.
      CallAfter(this, caster_->GetAttr(Attribute::BlackTime).value_or(0), timerTag_, [this] { endBulletTime(); });
    }
    beginTimedTriggers();
  }
}

void clsBaseSkill::playSpecialEffect() {
  if (row_->SpecialArmature.empty()) return;
  const int zOrder = row_->SpecialArmatureLevel < 0 ? -kSpecialEffectZOrder : kSpecialEffectZOrder;
  const ArmatureRef effect = BUFF::CreateScreenEffect(row_->SpecialArmature, zOrder);
  // Captures a plain pointer, since a shared one would make the effect hold itself through its own
  // callback.
  effect->Play({.name = ARMATURE::ANIMATION_MAP::EFFECT, .onEnd = [self = effect.get()] { self->Release(); }});
}

void clsBaseSkill::beginTimedTriggers() {
  if (row_->PreSkillTime <= 0) return timedTrigger(row_->Count);
  CallAfter(this, row_->PreSkillTime, timerTag_, [this] { timedTrigger(row_->Count); });
}

void clsBaseSkill::timedTrigger(int countLeft) {
  if (countLeft <= 0) return endCast();
  // The next step is queued before the trigger, so that a Stop during the trigger removes it as
  // well. With PreSkillTime 0.5, Duration 0.2 and Count 3, triggers come at 0.5, 0.7 and 0.9
  // seconds and the cast ends at 1.1.
  CallAfter(this, row_->Duration, timerTag_, [this, countLeft] { timedTrigger(countLeft - 1); });
  trigger();
}

// The command stops the skill when it goes. A skill that was cast without one is left as it is.
void clsBaseSkill::endCast() {
  if (command_) command_->Stop();
}

void clsBaseSkill::Stop() {
  status_ = STATUS_STOP;
  // This also drops a queued auto cast, so its flag is cleared next; left set, it would block any
  // later one.
  TIMER::ObjRemoveAllTimers(this);
  autoCastPending_ = false;
  ReleaseAndReset(banner_);
  stopAnimation();
  endBulletTime();
  // Last, because releasing runs OnRelease, and nothing here may use the skill after that.
  if (releaseOnStop_) Release();
}

SmittenAnswer clsBaseSkill::Smitten() const {
  // A hit does not disturb a moving skill. During the precast it pauses one whose row has
  // SmittenPreReset; in all other cases the answer is Prevent.
  if (status_ == STATUS_MOVING) return SmittenAnswer::NoAction;
  return status_ == STATUS_PRECAST && row_->SmittenPreReset ? SmittenAnswer::Pause : SmittenAnswer::Prevent;
}

// The caster is marked before the pause and until after it, so that neither touches its animation.
void clsBaseSkill::startBulletTime() {
  if (std::exchange(inBulletTime_, true)) return;
  caster_->OnBulletTimeStart();
  BATTLE::Current().Pause();
}

void clsBaseSkill::endBulletTime() {
  BATTLE::clsBattle* battle = BATTLE::GetCurrent();
  // The flag is cleared even when there is no battle left to resume, and a second call does
  // nothing, so Stop and OnRelease can both call this.
  if (!std::exchange(inBulletTime_, false) || !battle) return;
  battle->Resume();
  caster_->OnBulletTimeEnd();
}

}  // namespace tormelix::SKILL
