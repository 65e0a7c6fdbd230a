// One side of a battle: its teams, one for each stage, and the skills of the side as a whole, which are the star skills
// and those of its formations.
#pragma once

#include <optional>
#include <set>

#include "battle/fight/team.h"
#include "battle/skill/skill.h"
#include "content/save_data.h"

namespace tormelix::TROOP {

class clsTroop : public clsObject {
 public:
  explicit clsTroop(std::vector<TeamRef> teams) : teams_(std::move(teams)) {}

  const std::vector<TeamRef>& GetTeams() const { return teams_; }
  int GetCount() const { return static_cast<int>(teams_.size()); }
  TEAM::clsTeam& GetCurrentTeam() const { return *teams_[actived_ - 1]; }
  // Null when the current one is its last.
  TEAM::clsTeam* GetNextTeam() const { return actived_ < GetCount() ? teams_[actived_].get() : nullptr; }
  void AddActived() { ++actived_; }

  // Of all its teams, in order.
  TEAM::WarriorList GetAllWarriors() const;
  const TEAM::WarriorList& GetHeroList() const { return heroList_; }

  Camp GetCamp() const { return camp_; }
  void SetCamp(Camp camp) { camp_ = camp; }
  // Whether its manual skills fire by themselves once they are full.
  bool GetAutoFight() const { return autoFight_; }
  void SetAutoFight(bool autoFight) { autoFight_ = autoFight; }

  // Takes a skill of SKILL::CreateVirtualSkill, with its caster. The star skills are those of TYPE_MANUAL.
  void AddSkill(SkillRef skill);
  const SKILL::SkillList& GetSkillByType(SkillKind type) const { return skills_.GetByType(type); }
  const SKILL::SkillBook& GetSkillList() const { return skills_; }
  void RemoveStarSkill();
  // Fills every star skill and every hero's manual skill to this share of its cost.
  void InitMp(double fraction);

  // Hands out the skills of the formations that its first team forms.
  void AddZhenlieSkill();
  // Those formations; none until then.
  const std::set<int>& GetZhenlieTypeList() const { return zhenlieTypeList_; }

 private:
  void Init() override;
  void OnRelease() override;

  const std::vector<TeamRef> teams_;
  int actived_ = 1;
  Camp camp_ = CONST::CAMP_ATTACK;
  bool autoFight_ = false;
  SKILL::SkillBook skills_;
  TEAM::WarriorList heroList_;
  std::set<int> zhenlieTypeList_;
};

// A troop that another player has set up.
struct TroopData {
  std::map<int, RoleSaveData> role{};      // By role type id.
  std::vector<TEAM::RoleIdMap> teams{};    // A cell whose role is missing stays empty.
  std::map<int, GradedSkill> starskill{};  // By position.
  std::optional<double> initMp{};
};

// A battle releases its troops. One that never fights is its maker's to release.
TroopRef Create(std::vector<TeamRef> teams, const SKILL::SkillList& skills = {}, std::optional<double> initMp = {});
TroopRef CreateByRoleIds(const TEAM::RoleIdMap& roleIds, const SKILL::SkillList& skills = {},
                         std::optional<double> initMp = {});
TroopRef CreateByTeamIds(const std::vector<TeamId>& teamIds, const SKILL::SkillList& skills = {},
                         std::optional<double> initMp = {});
TroopRef CreateByData(const TroopData& data);

}  // namespace tormelix::TROOP
