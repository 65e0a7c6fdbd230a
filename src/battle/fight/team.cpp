/*
 * Runs one team through its stages: it creates the warriors, brings them in, tracks who is alive
 * and where the front line is, and casts the skills tied to entering, standing and changing
 * numbers. warriors_ owns the living and the dead until release, while the other lists only point
 * to them. The troop, the fight and the enemy team must be set before Enter. Once a team has
 * entered, the enemy's front line serves as its run offset.
 */
#include "battle/fight/team.h"

#include <algorithm>

#include "base/lookup.h"
#include "battle/fight/battle.h"
#include "battle/fight/fight.h"
#include "battle/fight/troop.h"
#include "battle/frame_timer.h"
#include "battle/skill/base_skill.h"
#include "battle/warrior/warrior.h"
#include "content/rules/role_stats.h"
#include "core/config.h"
#include "core/util.h"

namespace tormelix::TEAM {
namespace {

using WARRIOR::clsWarrior;

// Each warrior sets off after a short time of its own, so that a team does not move as a block.
constexpr double kLeastStagger = 0.1;
constexpr double kMostStagger = 0.3;

// The list is a copy, since a cast may kill or summon.
void castAll(WarriorList warriors, SkillKind type) {
  for (clsWarrior* warrior : warriors) {
    for (const SkillRef& skill : warrior->GetSkillByType(type)) skill->Cast();
  }
}

}  // namespace

void clsTeam::Init() {
  clsObject::Init();
  for (const auto& [index, role] : roles_) {
    const WarriorRef& warrior = warriors_.emplace_back(WARRIOR::Create(role));
    warrior->SetGrid(GRID::CreateByIndex(index, warrior->GetInitCapacity()));
    indexMap_.emplace(index, warrior.get());
    alives_.push_back(warrior.get());
  }
  updateFrontLine();
}

void clsTeam::OnRelease() {
  alives_.clear();
  notYetStanding_.clear();
  indexMap_.clear();
  for (const WarriorRef& warrior : std::exchange(warriors_, {})) warrior->Release();
  clsObject::OnRelease();
}

// A dead warrior is still found here, and one that came through AddWarrior is not, since indexMap_
// is filled by Init alone.
clsWarrior* clsTeam::GetWarriorByIndex(int gridIndex) const { return Lookup(indexMap_, gridIndex).value_or(nullptr); }

void clsTeam::SetTroop(TROOP::clsTroop& troop) {
  for (const WarriorRef& warrior : warriors_) warrior->SetTroop(troop);
  troop_ = &troop;
}

void clsTeam::JoinFight(FIGHT::clsFight& fight, clsTeam& enemyTeam) {
  fight_ = &fight;
  enemyTeam_ = &enemyTeam;
}

GRID::Placement clsTeam::GetPlacement() const { return {troop_->GetCamp(), runOffset_}; }

void clsTeam::updateFrontLine() {
  std::optional<double> front;
  std::optional<double> back;
  for (const clsWarrior* warrior : alives_) {
    // Summons do not count. Warriors at column 2 with size 2 and at column 4 with size 1 give a
    // front of 2 and a back of 4, since the first ends at 2 + 2 - 1 = 3.
    if (warrior->GetIsSummoned()) continue;
    const GRID::clsGrid& grid = warrior->GetGrid();
    const double lastColumn = grid.GetColumn() + grid.GetColumnSize() - 1;
    front = std::min(front.value_or(grid.GetColumn()), grid.GetColumn());
    back = std::max(back.value_or(lastColumn), lastColumn);
  }
  // Stored before the early return, as the back can change while the front stays. With only
  // summons left, both lines keep their values.
  backLine_ = back.value_or(backLine_);
  if (!front || *front == frontLine_) return;
  frontLine_ = *front;
  if (enemyTeam_) enemyTeam_->runOffset_ = frontLine_;
}

void clsTeam::AddToLayer(engine::Node& layer) {
  for (clsWarrior* warrior : alives_) warrior->AddToLayer(layer);
}

void clsTeam::Enter() {
  if (alives_.empty()) return fight_->OnAllDead(*this);

  // They may still know only the last stage's warriors: a team that has lost never left.
  forgetStarSkillTargets();
  // Holds while PrepareToEnter runs: with fightEnterGrid at 5 it is -5, and the enemy's front line
  // replaces it before any Start.
  runOffset_ = -CONFIG::GetFightInfo().fightEnterGrid.Value;
  // Going idle ends buffs, and the end of a buff may kill.
  for (clsWarrior* warrior : WarriorList(alives_)) warrior->PrepareToEnter();
  // Copied after the loop above, so those it killed are not waited for.
  notYetStanding_ = alives_;
  firstStandFlag_ = lastStandFlag_ = false;
  runOffset_ = enemyTeam_->frontLine_;

  for (clsWarrior* warrior : alives_) {
    // The bare pointer outlives a death before the timer fires, because warriors_ keeps the dead.
    CallAfter(this, UTIL::Random(kLeastStagger, kMostStagger), TIMER::BATTLE_TAG, [warrior] { warrior->Start(); });
  }
  castTroopSkills(SKILL::TYPE_ENTER);
}

void clsTeam::OnStand(clsWarrior& warrior) {
  // exchange returns the old flag, so this runs for the first to stand in a stage; lastStandFlag_
  // likewise allows the stand skills one cast.
  if (!std::exchange(firstStandFlag_, true)) {
    DispatchEvent(EVENT_FIRST_STAND, &warrior);
    fight_->GetBattle().SetManualSkillEnabled(true);
  }
  std::erase(notYetStanding_, &warrior);
  if (notYetStanding_.empty() && !std::exchange(lastStandFlag_, true)) castTroopSkills(SKILL::TYPE_STAND);
}

void clsTeam::castTroopSkills(SkillKind type) {
  for (const SkillRef& skill : troop_->GetSkillByType(type)) {
    if (skill->IsDueAtThisStage()) skill->Cast();
  }
}

void clsTeam::AddWarrior(WarriorRef warrior) {
  // Both lists hold the newcomer before the event and the skills, so these see the new number;
  // get() has to come before the move, which empties the reference.
  alives_.push_back(warrior.get());
  warriors_.push_back(std::move(warrior));
  DispatchEvent(EVENT_WARRIOR_ADD, alives_.back());
  castAmountSkills();
}

void clsTeam::SetWarriorDead(clsWarrior& warrior) {
  std::erase(alives_, &warrior);
  if (alives_.empty()) return fight_->OnAllDead(*this);
  updateFrontLine();
  castAmountSkills();
}

void clsTeam::castAmountSkills() {
  castAll(alives_, SKILL::TYPE_SELF_AMOUNT);
  // This list is copied only now, so it leaves out enemies that the casts above killed.
  if (enemyTeam_) castAll(enemyTeam_->alives_, SKILL::TYPE_ENEMY_AMOUNT);
}

void clsTeam::forgetStarSkillTargets() {
  for (const SkillRef& skill : troop_->GetSkillByType(SKILL::TYPE_MANUAL)) skill->GetTargets().Forget();
}

void clsTeam::Leave() {
  forgetStarSkillTargets();
  for (clsWarrior* warrior : alives_) {
    CallAfter(this, UTIL::Random(kMostStagger), TIMER::BATTLE_TAG,
              [warrior] { warrior->Leave(CONFIG::GetFightInfo().fightLeaveGrid.Value); });
  }
}

void clsTeam::RemoveFromStage() {
  for (const WarriorRef& warrior : warriors_) {
    // Takes off only the dead; the survivors stay, as they may fight the next stage.
    if (std::ranges::find(alives_, warrior.get()) == alives_.end()) warrior->RemoveFromStage();
  }
}

void clsTeam::DoWin() {
  for (clsWarrior* warrior : alives_) {
    CallAfter(this, UTIL::Random(kLeastStagger, kMostStagger), TIMER::BATTLE_TAG, [warrior] { warrior->DoWin(); });
  }
}

TeamRef Create(RoleMap roles) { return New<clsTeam>(std::move(roles)); }

TeamRef CreateById(const TeamId& teamId) { return Create(CreateRolesById(teamId)); }

RoleMap CreateRolesById(const TeamId& teamId) {
  RoleMap roles;
  for (const auto& [index, member] : GetTeamMembers(GetTables(), teamId)) {
    roles.emplace(index, MakeBattleRole(GetTables(), *member.data));
  }
  return roles;
}

TeamRef CreateByRoleIds(const RoleIdMap& roleIds) { return Create(CreateRolesByRoleIds(roleIds)); }

// Roles of 1000 and 1500 with star skills of grade 3 and 2 give 2500 plus 5 times
// kCombatPerStarSkillGrade.
int64_t GetCombat(const RoleMap& roles, const std::map<int, GradedSkill>& starSkills) {
  int64_t combat = 0;
  for (const auto& [index, role] : roles) combat += role->combat;
  for (const auto& [position, skill] : starSkills) combat += skill.grade * kCombatPerStarSkillGrade;
  return combat;
}

}  // namespace tormelix::TEAM
