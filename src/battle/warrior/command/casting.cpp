// The cast, and the commands that disturb it.
#include "battle/buff/buff.h"
#include "battle/buff/buffed_attr.h"
#include "battle/skill/base_skill.h"
#include "battle/warrior/command/types.h"
#include "battle/warrior/command_manager.h"
#include "battle/warrior/warrior.h"
#include "engine/action.h"
#include "ui/armature.h"

namespace tormelix::COMMAND {
namespace {

namespace act = engine::act;

// However much a warrior is slowed, it attacks again after this many seconds.
constexpr double kLongestRest = 10;

constexpr double kShakeWidth = 2;
constexpr double kShakeSeconds = 0.1;
constexpr double kQuakeHeight = 150;
constexpr double kQuakeSeconds = 0.2;

}  // namespace

void clsCast::Start() {
  SKILL::clsBaseSkill& skill = *GetParams().Skill;
  const auto mayCastManually = [&] {
    return !BUFF::HasStatus(GetTarget(), BUFF::STATUS::BAN_SKILL) && skill.GetEnabled() && skill.CheckMp();
  };
  if (IsTop(Type::Stun) || (GetParams().Manual && !mayCastManually())) return clsBase::Stop();
  RemoveTopCast();
  clsBase::Start();
}

void clsCast::OnStart() {
  GetParams().Skill->SetCommand(this);
  GetParams().Skill->Cast(GetParams().Manual);
}

void clsCast::Stop() {
  if (IsFinished() || resting_) return;
  if (GetParams().Manual) return clsBase::Stop();
  resting_ = true;
  // A hit that has broken the cast off is still playing.
  if (!IsPaused()) PlayIdle();
  const double frequency = BUFF::GetBuffedNumber(GetTarget(), Attribute::AttFrequence);
  After(1 / std::max(frequency, 1 / kLongestRest), [this] { clsBase::Stop(); });
}

void clsCast::Pause() {
  clsBase::Pause();
  brokenOff_ = !resting_;
}

// A wind-up that a hit has broken off is not taken up again. A rest runs on, or hits would hasten the next attack.
void clsCast::Resume() {
  clsBase::Resume();
  brokenOff_ ? clsBase::Stop() : PlayIdle();
}

void clsCast::OnRelease() {
  // Another command may be casting the same skill: the one that kept this from starting, or one that came after it.
  if (SKILL::clsBaseSkill& skill = *GetParams().Skill; skill.GetCommand() == this) {
    skill.SetCommand(nullptr);
    if (skill.GetStatus() != SKILL::STATUS_STOP) skill.Stop();
  }
  clsBase::OnRelease();
}

void clsInterrupt::Start() {
  RemoveTopCast();
  Stop();
}

void clsSmitten::Start() {
  if (IsTop(Type::Stun) || IsTop(Type::Die)) return Stop();
  const SKILL::SmittenAnswer answer =
      IsTop(Type::Cast) ? GetManager().GetTopCommand()->GetParams().Skill->Smitten() : SKILL::SmittenAnswer::Pause;
  if (answer != SKILL::SmittenAnswer::NoAction) shake();
  answer == SKILL::SmittenAnswer::Pause ? clsYielding::Start() : Stop();
}

void clsSmitten::OnStart() {
  // The end of an animation that has been replaced never comes. The reaction ends all the same, but not in the middle
  // of whatever replaces it.
  const auto onReplaced = [this] { After(0, [this] { Stop(); }); };
  GetArmature().Play({.name = ARMATURE::ANIMATION_MAP::SMITTEN,
                      .restart = true,
                      .typeFrame = true,
                      .onStop = IfAlive(this, onReplaced),
                      .onEnd = IfAlive(this, [this] { Stop(); })});
}

void clsSmitten::shake() {
  const double a = -GRID::RearSign(GetTarget().GetCamp()) * kShakeWidth;
  const auto move = [](double x) { return act::MoveBy(kShakeSeconds, {x, 0}); };
  GetArmature().Run(act::Sequence({move(a), move(-2 * a), move(2 * a), move(-a)}));
}

void clsStun::Start() {
  RemoveTopCast();
  clsBase::Start();
}

void clsStun::OnStart() {
  const StunType type = GetParams().type;
  if (type == StunType::Stone || type == StunType::Ice) return setFrozen(true);
  PlayIdle();
  if (type == StunType::Quake) GetArmature().Run(act::JumpTo(kQuakeSeconds, {}, kQuakeHeight));
}

// It is also stopped after the stack has dropped it, when a death or the end of a stage sweeps the buffs.
void clsStun::Stop() {
  const StunType type = GetParams().type;
  if (IsStarted() && (type == StunType::Stone || type == StunType::Ice)) setFrozen(false);
  clsBase::Stop();
}

void clsStun::setFrozen(bool frozen) {
  WARRIOR::clsWarrior& warrior = GetTarget();
  const bool stone = GetParams().type == StunType::Stone;
  warrior.SetShaderParam(stone ? BATTLE_ENTITY::SHADER_TYPE_GRAY : BATTLE_ENTITY::SHADER_TYPE_ICE, frozen ? 1 : 0);
  frozen ? warrior.Pause() : warrior.Resume();
}

}  // namespace tormelix::COMMAND
