// One skill of one caster at one grade. A cast passes its checks, pays, and then fires: at the "hit" events of the
// caster's animation if it has one, else on a timer. Each firing attaches the row's buffs to the picked targets, at
// once or by a bullet.
//
// base_skill.cpp holds the cast, skill_animation.cpp the animated one, and skill_delivery.cpp what a firing does.
#pragma once

#include <optional>

#include "battle/battle_screens.h"
#include "battle/coordinate/point.h"
#include "battle/skill/skill.h"
#include "battle/skill/skill_targets.h"
#include "core/object.h"
#include "core/timer.h"

namespace tormelix::SKILL {

enum class Status { STATUS_STOP = -1, STATUS_NORMAL, STATUS_PRECAST, STATUS_MOVING };
using Status::STATUS_MOVING;  // The caster is dashing.
using Status::STATUS_NORMAL;
using Status::STATUS_PRECAST;  // The wind-up.
using Status::STATUS_STOP;

// What a hit does to a caster: it only shakes, it breaks off and flinches, or nothing.
enum class SmittenAnswer { Prevent, Pause, NoAction };

class clsBaseSkill : public clsObject {
 public:
  clsBaseSkill(const SkillRow& row, int grade, Entity& caster, Entity& delegator);

  int GetTypeId() const { return row_->id; }
  const SkillRow& GetRow() const { return *row_; }
  // A new version of it.
  void SetRow(const SkillRow& row) { row_ = &row; }
  int GetGrade() const { return scope_.grade; }
  Entity& GetCaster() const { return *caster_; }
  // On whose behalf it acts.
  Entity& GetDelegator() const { return *delegator_; }
  Status GetStatus() const { return status_; }
  std::string_view GetTimerTag() const { return timerTag_; }
  SkillTargets& GetTargets() { return targets_; }

  // What it is pointed at: where its regions lie unless its row has a rule for that.
  const EntityRef& GetPoint() const { return point_; }
  void SetPoint(Entity* point);
  // Entries that override those of `BuffParam`.
  FormulaRecord& GetParam() { return param_; }
  FormulaRecord GetBuffParam() const;

  bool GetEnabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // The command that the end of the cast stops.
  COMMAND::clsBase* GetCommand() const { return command_; }
  void SetCommand(COMMAND::clsBase* command) { command_ = command; }
  void SetReleaseOnStop(bool release) { releaseOnStop_ = release; }
  void SetWidget(std::weak_ptr<SkillButtonView> widget) { widget_ = std::move(widget); }
  void UpdateWidget() const;

  // A manual skill has energy of its own; an automatic one spends its caster's. The cost is worked out once.
  double GetCostMp();
  double GetMp() const { return mp_; }
  void SetMp(double value);
  void AddMp(double change) { SetMp(mp_ + change); }
  void InitMp(double fraction) { SetMp(GetCostMp() * fraction); }
  bool CheckMp() { return mp_ >= GetCostMp(); }

  double GetCoolDownTime() const;
  bool GetCoolDownStatus() const;
  // It is enabled and cooled down, and its caster is neither stunned nor silenced.
  bool CheckCast() const;
  // Both pick its targets anew. There is one; and each passes the row's `TriggerType`.
  bool CheckTarget();
  bool CheckEnabled();
  // Whether the latest cast failed those checks.
  bool WasRefused() const { return refused_; }
  // For an enter or a stand skill.
  bool IsDueAtThisStage() const;
  bool HasAnimation() const { return animationIndex_.has_value(); }

  // A manual cast holds the battle in bullet time, and begins with the skill's banner.
  void Cast(bool manual = false);
  void CastAt(Entity* point);
  // Bullets that are under way still deliver.
  void Stop();
  SmittenAnswer Smitten() const;

 private:
  // Who was hit lately by the skill's bullets or its dashing caster.
  struct HitMemory {
    EntityList hit;
    int frames = 0;
  };

  void OnRelease() override;

  void onManualMpChanged(double old);
  void showBanner();
  void castBody(bool manual);
  void playSpecialEffect();
  void beginTimedTriggers();
  void timedTrigger(int countLeft);
  void endCast();
  void startBulletTime();
  void endBulletTime();

  void playAnimation(bool manual);
  void faceTargets();
  void onForward();
  void onMain(bool manual);
  void onBackward();
  void onAnimationReplaced();
  void stopAnimation();
  CURVE::clsBase& createCurve(CurveType type, const CurveParams& params, const Point3& target);
  void runCurve(std::string_view clip, int mainCount);

  void trigger();
  void fireBullet(Entity& target, std::optional<int> triggerCount);
  void deliverToRegion(REGION::clsBase& region, std::optional<int> triggerCount);
  void playRegionEffect(REGION::clsBase& region);
  void attachBuffs(Entity& target, std::optional<int> triggerCount);
  void castRiders(SkillKind type, Entity* target);
  // Tests on each frame of the curve whom `mover` touches.
  void hitAlong(CURVE::clsBase& curve, Entity& mover, const HitParams& params, std::function<void(Entity&)> deliver);
  void hitTest(Entity& mover, const HitParams& params, const std::function<void(Entity&)>& deliver);

  const SkillRow* row_;
  const EntityRef caster_;
  const EntityRef delegator_;
  const SkillScope scope_;
  const std::optional<int> animationIndex_;
  SkillTargets targets_{*this};
  EntityRef point_;
  FormulaRecord param_;
  COMMAND::clsBase* command_ = nullptr;
  std::weak_ptr<SkillButtonView> widget_;

  Status status_ = STATUS_STOP;
  bool enabled_ = true;
  bool refused_ = false;
  bool releaseOnStop_ = false;
  bool inBulletTime_ = false;
  bool autoCastPending_ = false;
  // From its first manual cast on, the tag that a pause of the battle leaves running.
  std::string_view timerTag_ = TIMER::SKILL_TAG;
  std::optional<int64_t> lastCastFrame_;
  std::optional<double> costMp_;
  double mp_ = 0;
  int triggerCount_ = 0;
  HitMemory hitMemory_;
  ArmatureRef banner_;

  // The animated cast under way. Its clips repeat, but each of the three events counts once.
  struct Animation {
    Point3 origin;
    bool forwardSeen = false;
    bool mainSeen = false;
    bool backwardSeen = false;
  };
  std::optional<Animation> animation_;
  std::shared_ptr<CURVE::clsBase> curve_;
};

}  // namespace tormelix::SKILL
