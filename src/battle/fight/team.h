// The warriors that one troop fields for a stage: who of them lives, where their lines are, and their comings and
// goings.
#pragma once

#include <map>

#include "battle/coordinate/grid.h"
#include "battle/fwd.h"
#include "content/rules/battle_role.h"
#include "content/tables/team_table.h"
#include "core/object.h"

namespace tormelix::TEAM {

// Once a stage, with the first warrior that has reached its place.
inline constexpr EventType<WARRIOR::clsWarrior*> EVENT_FIRST_STAND{"EVENT_FIRST_STAND"};
// With a summoned warrior that has joined.
inline constexpr EventType<WARRIOR::clsWarrior*> EVENT_WARRIOR_ADD{"EVENT_WARRIOR_ADD"};

// Its own warriors by grid index, then the summoned ones as they joined.
using WarriorList = std::vector<WARRIOR::clsWarrior*>;

class clsTeam : public clsObject {
 public:
  explicit clsTeam(RoleMap roles) : roles_(std::move(roles)) {}

  const RoleMap& GetRoles() const { return roles_; }
  const std::vector<WarriorRef>& GetWarriors() const { return warriors_; }
  // One that is reviving counts as alive.
  const WarriorList& GetAlives() const { return alives_; }
  // Null for an empty cell.
  WARRIOR::clsWarrior* GetWarriorByIndex(int gridIndex) const;

  TROOP::clsTroop& GetTroop() const { return *troop_; }
  void SetTroop(TROOP::clsTroop& troop);
  // Both are null until its first stage.
  FIGHT::clsFight* GetFight() const { return fight_; }
  clsTeam* GetEnemyTeam() const { return enemyTeam_; }
  void JoinFight(FIGHT::clsFight& fight, clsTeam& enemyTeam);

  // The first and the last column that its own living warriors cover.
  double GetFrontLine() const { return frontLine_; }
  double GetBackLine() const { return backLine_; }
  // By how many columns it has closed up on the enemy.
  double GetRunOffset() const { return runOffset_; }
  GRID::Placement GetPlacement() const;

  // A stage, from its start to its end.
  void AddToLayer(engine::Node& layer);
  void Enter();
  void OnStand(WARRIOR::clsWarrior& warrior);
  void AddWarrior(WarriorRef warrior);
  void SetWarriorDead(WARRIOR::clsWarrior& warrior);
  void Leave();
  void RemoveFromStage();
  void DoWin();

 private:
  void Init() override;
  void OnRelease() override;

  void updateFrontLine();
  void castTroopSkills(SkillKind type);
  void castAmountSkills();
  void forgetStarSkillTargets();

  const RoleMap roles_;
  TROOP::clsTroop* troop_ = nullptr;
  FIGHT::clsFight* fight_ = nullptr;
  clsTeam* enemyTeam_ = nullptr;
  std::vector<WarriorRef> warriors_;
  WarriorList alives_;
  std::map<int, WARRIOR::clsWarrior*> indexMap_;
  double frontLine_ = 0;
  double backLine_ = 0;
  double runOffset_ = 0;
  WarriorList notYetStanding_;
  bool firstStandFlag_ = false;
  bool lastStandFlag_ = false;
};

// Grid index -> role type id.
using RoleIdMap = std::map<int, int>;

TeamRef Create(RoleMap roles);
TeamRef CreateById(const TeamId& teamId);
RoleMap CreateRolesById(const TeamId& teamId);
// Of the player's own heroes; throws for one that the player lacks.
TeamRef CreateByRoleIds(const RoleIdMap& roleIds);
RoleMap CreateRolesByRoleIds(const RoleIdMap& roleIds);

// `starSkills` is by position.
int64_t GetCombat(const RoleMap& roles, const std::map<int, GradedSkill>& starSkills = {});

}  // namespace tormelix::TEAM
