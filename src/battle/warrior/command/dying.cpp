// Death, and the revival that may take its place.
#include "battle/buff/buff.h"
#include "battle/fight/team.h"
#include "battle/skill/base_skill.h"
#include "battle/warrior/command/types.h"
#include "battle/warrior/command_manager.h"
#include "battle/warrior/warrior.h"
#include "core/const.h"
#include "engine/action.h"
#include "ui/armature.h"

namespace tormelix::COMMAND {
namespace {

namespace act = engine::act;
namespace ANIMATION_MAP = ARMATURE::ANIMATION_MAP;

// In seconds.
constexpr double kFallTime = 0.5;
// Used for the wait before a body fades, and for both the wait before a revival and the pause in
// its flight path, which must stay equal.
constexpr double kLyingTime = 1;
constexpr double kFadeTime = 1;
// How much longer a flyer takes to rise again than it took to fall.
constexpr double kRiseSlowness = 1.5;

double heightOnScreen(WARRIOR::clsWarrior& warrior) { return POSITION::ZToScreenHeight(warrior.GetPosition().z); }

void dropEverything(WARRIOR::clsWarrior& warrior) {
  warrior.GetCommandManager().ClearList();
  BUFF::Remove(warrior);
  if (SKILL::clsBaseSkill* manual = warrior.GetManualSkill()) manual->SetMp(0);
}

}  // namespace

void clsDie::OnStart() {
  WARRIOR::clsWarrior& warrior = GetTarget();
  Entity* killer = GetParams().Source;
  // Set before anything is dropped, so that whatever the end of a command or buff sets off already
  // sees the warrior as dead.
  warrior.SetDead(true);
  dropEverything(warrior);

  // Death skills take the place of the death animation: the body is hidden at once and each skill
  // is cast at the killer, which is null when nobody is credited. The team is told of the death
  // only after these casts.
  const SKILL::SkillList& deathSkills = warrior.GetSkillByType(SKILL::TYPE_DEATH);
  if (deathSkills.empty()) {
    playDeath();
  } else {
    GetArmature().Stop();
    GetArmature().SetVisible(false);
    for (const SkillRef& skill : deathSkills) skill->CastAt(killer);
  }

  warrior.GetTeam().SetWarriorDead(warrior);
  if (killer) rewardKiller(*killer);
  warrior.UpdateOrient();
}

void clsDie::playDeath() {
  if (const double height = heightOnScreen(GetTarget()); height > 0) {
    GetTarget().GetNode()->Run(act::MoveBy(kFallTime, {0, -height}));
  }
  // The fade starts after the animation has ended and kLyingTime has passed, so the body is gone
  // two seconds after that end.
  const auto fadeLater = [this] { After(kLyingTime, [this] { GetArmature().Run(act::FadeOut(kFadeTime)); }); };
  GetArmature().Play({.name = ANIMATION_MAP::DEATH, .restart = true, .onEnd = IfAlive(this, fadeLater)});
}

void clsDie::rewardKiller(Entity& killer) {
  const double energy = GetTarget().GetAttr(Attribute::DeathEnergySupper).value_or(0);
  killer.AddMp(energy);
  killer.OnMpChanged(energy);
  killer.DoHelp({.Hp = GetTarget().GetAttr(Attribute::DeathBloodSupper).value_or(0)});
}

void clsRevive::OnStart() {
  WARRIOR::clsWarrior& warrior = GetTarget();
  dropEverything(warrior);
  // The end of one of its buffs may have killed it for good.
  if (IsReleased()) return;
  warrior.SetMp(0);
  warrior.SetHp(0);
  warrior.GetHpBar().Update(0);
  warrior.UpdateOrient();
  warrior.SetDead(true);

  GetArmature().Play({.name = ANIMATION_MAP::DEATH, .restart = true, .typeFrame = true, .onEnd = IfAlive(this, [this] {
                                                                                          After(kLyingTime,
                                                                                                [this] { getUp(); });
                                                                                        })});
  // Must follow Play, because the timing is read from the animation that is now running.
  sinkAndRise();
}

void clsRevive::sinkAndRise() {
  const double height = heightOnScreen(GetTarget());
  if (height <= 0) return;
  const ArmatureInfo& death = *GetArmature().GetAnimationInfo();
  // A run of n frames spans n - 1 steps. If FRAME_RATE were 30, a death of 31 frames at scale 2
  // would give 30 / 2 / 30 = 0.5 seconds for the drop, and the rise would take 1.5 times that,
  // 0.75 seconds.
  const double dropTime = (death.duration - 1) / death.scale / CONST::FRAME_RATE;
  // Both moves are relative and of equal size, so the flyer ends at the height from which it sank.
  GetTarget().GetNode()->Run(act::Sequence({act::MoveBy(dropTime, {0, -height}), act::Delay(kLyingTime),
                                            act::MoveBy(kRiseSlowness * dropTime, {0, height})}));
}

// The hit points return as the animation begins, but the warrior counts as dead until it ends.
// OnStart has set them to 0, so with a MaxHp of 1000 and a Rate of 0.3 the help asked for is 300.
void clsRevive::getUp() {
  WARRIOR::clsWarrior& warrior = GetTarget();
  GetArmature().Play({.name = ANIMATION_MAP::REVIVE, .typeFrame = true, .onEnd = IfAlive(this, [this] {
                                                                          GetTarget().SetDead(false);
                                                                          Stop();
                                                                        })});
  warrior.DoHelp({.Hp = warrior.GetAttr(Attribute::MaxHp).value_or(0) * GetParams().Rate});
}

}  // namespace tormelix::COMMAND
