// What a warrior does: its entrance and exit, the decision between two commands, and what others make it do.
#include "battle/buff/buff.h"
#include "battle/buff/buffed_attr.h"
#include "battle/fight/team.h"
#include "battle/frame_timer.h"
#include "battle/skill/base_skill.h"
#include "battle/warrior/command_manager.h"
#include "battle/warrior/warrior.h"
#include "core/util.h"
#include "ui/armature.h"

namespace tormelix::WARRIOR {
namespace {

using COMMAND::Type;
using SKILL::clsBaseSkill;

constexpr double kLeastStartDelay = 0.1;
constexpr double kMostStartDelay = 0.2;

// Nearer to its place than this, a warrior is there.
constexpr double kLeastGap = 0.0001;

}  // namespace

void clsWarrior::PrepareToEnter() {
  DoIdle();
  // Between the stages it may have looked for targets, and found those of the last one.
  forgetTargets();
  grid_.FixColumn();
  initPosition();
}

void clsWarrior::Start() {
  if (!GetDead()) GetArmature()->SetVisible(true);
  commandManager_->ClearList();
  if (clsBaseSkill* manual = GetManualSkill()) manual->SetEnabled(true);
  commandManager_->PushByType(Type::Seek);

  pendingStandSkills_ = dueSkills(SKILL::TYPE_STAND);
  const double delay = UTIL::Random(kLeastStartDelay, kMostStartDelay);
  CallAfter(this, delay, TIMER::WARRIOR_TAG, [this, enterSkills = dueSkills(SKILL::TYPE_ENTER)] {
    commandManager_->RunNext();
    for (clsBaseSkill* skill : enterSkills) useOpeningSkill(*skill);
  });
  hasStarted_ = true;
}

std::vector<clsBaseSkill*> clsWarrior::dueSkills(SkillKind type) const {
  // The stage in which it is summoned is a summon's first: one of these skills may be what ends its life.
  const bool justSummoned = GetIsSummoned() && !hasStarted_;
  std::vector<clsBaseSkill*> due;
  for (const SkillRef& skill : GetSkillByType(type)) {
    if (justSummoned || skill->IsDueAtThisStage()) due.push_back(skill.get());
  }
  return due;
}

bool clsWarrior::useOpeningSkill(clsBaseSkill& skill) {
  skill.HasAnimation() ? runCast(skill) : skill.Cast();
  return skill.HasAnimation();
}

void clsWarrior::Leave(double columns) {
  commandManager_->PushByType(Type::Idle);
  commandManager_->RunByType(Type::Run, {.offset = {-columns, 0, 0}});
  updateOnLeave();
}

void clsWarrior::updateOnLeave() {
  DoHelp({.Hp = GetAttr(Attribute::RebloodCo).value_or(0) * GetAttr(Attribute::MaxHp).value_or(0)});
  if (clsBaseSkill* manual = GetManualSkill()) {
    manual->AddMp(GetAttr(Attribute::ReEnergyCo).value_or(0) * manual->GetCostMp());
  }
  forgetTargets();
}

void clsWarrior::DoSeek() {
  if (!BUFF::HasStatus(*this, BUFF::STATUS::STUN)) {
    if (tryAdvance()) return;
    GetTeam().OnStand(*this);
    if (tryStandSkills() || tryAutoSkill() || tryNormalAttack()) return;
  }
  commandManager_->RunByType(Type::Stay);
}

// It only ever goes forward, and only while it is behind its team's front line.
bool clsWarrior::tryAdvance() {
  const Point3 position = GetPosition();
  const Point3 place = grid_.GenPosition(GetTeam().GetPlacement());
  const double rear = GRID::RearSign(GetCamp());
  const double gap = rear * (position.x - place.x);
  if (gap <= kLeastGap || rear * (position.x - GetFrontLinePosition().x) <= 0) return false;
  commandManager_->RunByType(Type::Run, {.offset = {-gap, place.y - position.y, place.z - position.z}});
  return true;
}

bool clsWarrior::tryStandSkills() {
  while (!pendingStandSkills_.empty()) {
    clsBaseSkill& skill = *pendingStandSkills_.front();
    pendingStandSkills_.erase(pendingStandSkills_.begin());
    if (useOpeningSkill(skill)) return true;
  }
  return false;
}

bool clsWarrior::tryAutoSkill() {
  if (BUFF::HasStatus(*this, BUFF::STATUS::BAN_SKILL)) return false;
  const size_t count = GetSkillByType(SKILL::TYPE_AUTO).size();
  for (size_t tried = 0; tried < count; ++tried) {
    clsBaseSkill& skill = *GetAutoSkill();
    const bool ready = skill.CheckCast() && skill.CheckEnabled();
    // It keeps its turn until the warrior has saved up for it, or cheaper skills would starve it.
    if (ready && GetMp() < skill.GetCostMp()) return false;
    autoSkillIndex_ = (autoSkillIndex_ + 1) % count;
    if (ready) {
      runCast(skill);
      return true;
    }
  }
  return false;
}

bool clsWarrior::tryNormalAttack() {
  clsBaseSkill* skill = GetNormalSkill();
  if (BUFF::HasStatus(*this, BUFF::STATUS::BAN_ATTACK) || !skill || !skill->CheckTarget()) return false;
  runCast(*skill);
  return true;
}

void clsWarrior::runCast(clsBaseSkill& skill, bool manual) {
  commandManager_->RunByType(Type::Cast, {.Skill = &skill, .Manual = manual});
}

void clsWarrior::ManualCast() {
  clsBaseSkill* skill = GetManualSkill();
  if (skill && skill->CheckCast() && skill->CheckMp()) runCast(*skill, true);
}

void clsWarrior::DoAutoCast(clsBaseSkill& skill) {
  // The command cuts off the attack under way, whose successor gains energy and asks for this again. A skill that
  // cannot be cast would keep the warrior from ever landing a blow.
  if (skill.WasRefused() && !(skill.CheckCast() && skill.CheckEnabled())) return;
  // Only the player's side is granted bullet time.
  runCast(skill, GetCamp() == CONST::CAMP_ATTACK);
}

void clsWarrior::DoInterrupt() { commandManager_->RunByType(Type::Interrupt); }

void clsWarrior::DoSmitten() { commandManager_->RunByType(Type::Smitten); }

void clsWarrior::DoIdle() { commandManager_->RunByType(Type::Idle); }

void clsWarrior::DoWin() { commandManager_->RunByType(Type::Win); }

void clsWarrior::DoDie(Entity* source) { commandManager_->RunByType(Type::Die, {.Source = source}); }

void clsWarrior::DoRevive(double rate) { commandManager_->RunByType(Type::Revive, {.Rate = rate}); }

void clsWarrior::Stun(bool enabled, StunType type) {
  if (enabled) {
    stunCommands_.push_back(commandManager_->CreateCommand(Type::Stun, {.type = type}));
    commandManager_->Run(stunCommands_.back());
  } else if (!stunCommands_.empty()) {
    const COMMAND::CommandRef latest = std::move(stunCommands_.back());
    stunCommands_.pop_back();
    latest->Stop();
  }
  updateManualButton();
}

void clsWarrior::onBuffChanged(const BUFF::clsBuff& buff) {
  if (buff.GetModifiedAttribute() == BUFF::STATUS::BAN_SKILL) updateManualButton();
}

void clsWarrior::updateManualButton() {
  if (const clsBaseSkill* manual = GetManualSkill()) manual->UpdateWidget();
}

}  // namespace tormelix::WARRIOR
