/*
 * Builds one side of a battle from its teams and star skills, and takes it apart again. The makers
 * that start from role ids, team ids or saved data turn their input into teams and end in Create,
 * which scales the casters of the star skills to the troop before it fills any energy. The teams
 * hold the warriors, and the hero list has plain pointers to them. A skill of the side brings a
 * caster of its own, and the two are released together.
 */
#include "battle/fight/troop.h"

#include "battle/fight/star_skill_entity.h"
#include "battle/fight/zhenlie.h"
#include "battle/skill/base_skill.h"
#include "battle/warrior/warrior.h"
#include "core/import.h"

namespace tormelix::TROOP {
namespace {

void releaseWithCasters(const SKILL::SkillList& skills) {
  for (const SkillRef& skill : skills) {
    skill->GetCaster().Release();
    skill->Release();
  }
}

}  // namespace

void clsTroop::Init() {
  clsObject::Init();
  Assert(!teams_.empty(), "a troop needs a team");
  for (const TeamRef& team : teams_) team->SetTroop(*this);
  heroList_ = GetAllWarriors();
  std::erase_if(heroList_, [](const WARRIOR::clsWarrior* warrior) { return !warrior->IsHero(); });
}

void clsTroop::OnRelease() {
  // These pointers lead into the teams, so they go before the teams do.
  heroList_.clear();
  for (const TeamRef& team : teams_) team->Release();
  releaseWithCasters(skills_.TakeAll());
  clsObject::OnRelease();
}

TEAM::WarriorList clsTroop::GetAllWarriors() const {
  TEAM::WarriorList warriors;
  for (const TeamRef& team : teams_) {
    for (const WarriorRef& warrior : team->GetWarriors()) warriors.push_back(warrior.get());
  }
  return warriors;
}

void clsTroop::AddSkill(SkillRef skill) {
  // A full manual skill asks its caster's troop whether to fire by itself, so the caster must know
  // the troop before any energy arrives.
  skill->GetCaster().SetTroop(*this);
  skills_.Add(std::move(skill));
}

void clsTroop::RemoveStarSkill() { releaseWithCasters(skills_.Take(SKILL::TYPE_MANUAL)); }

void clsTroop::InitMp(double fraction) {
  for (const SkillRef& skill : GetSkillByType(SKILL::TYPE_MANUAL)) skill->InitMp(fraction);
  for (const WARRIOR::clsWarrior* hero : heroList_) {
    if (SKILL::clsBaseSkill* skill = hero->GetManualSkill()) skill->InitMp(fraction);
  }
}

void clsTroop::AddZhenlieSkill() {
  const TEAM::clsTeam& team = GetCurrentTeam();
  zhenlieTypeList_ = ZHENLIE::GetActived(team.GetRoles());
  // The ids come from a set, so skills are handed out by ascending formation id. For a formation
  // that the troop does not cast, each related cell's warrior gets a skill with itself as the
  // caster.
  for (const int id : zhenlieTypeList_) {
    const ZhenlieDetail& detail = *ZHENLIE::GetDetailInfoByType(id);
    if (detail.IsCastByTroop()) {
      AddSkill(SKILL::CreateVirtualSkill(detail.SkillId, 1));
      continue;
    }
    for (const auto& [index, role] : ZHENLIE::GetRelatedList(team.GetRoles(), id)) {
      WARRIOR::clsWarrior& member = *team.GetWarriorByIndex(index);
      member.AddSkill(SKILL::Create(member, detail.SkillId));
    }
  }
}

TroopRef Create(std::vector<TeamRef> teams, const SKILL::SkillList& skills, std::optional<double> initMp) {
  const TroopRef troop = New<clsTroop>(std::move(teams));

  // A star skill is as strong, and costs as much, as the troop that it serves.
  int level = 1;
  double totalHp = 0;
  // Counts the warriors of all teams, not just the first. Two warriors of levels 12 and 30 with
  // 5000 and 7000 hit points give level 30 and 12000.
  for (const WARRIOR::clsWarrior* warrior : troop->GetAllWarriors()) {
    level = std::max(level, warrior->GetRole().rank.level);
    totalHp += warrior->GetAttr(Attribute::MaxHp).value_or(0);
  }
  for (const SkillRef& skill : skills) {
    // Throws std::bad_cast for a skill with any other kind of caster.
    auto& caster = dynamic_cast<STAR_SKILL_ENTITY::clsStarSkillEntity&>(skill->GetCaster());
    caster.SetLevel(level);
    caster.SetHp(totalHp);
    troop->AddSkill(skill);
  }

  // Comes last because GetCostMp keeps the first cost that it works out, which has to be that of
  // the scaled caster.
  if (initMp) troop->InitMp(*initMp);
  return troop;
}

TroopRef CreateByRoleIds(const TEAM::RoleIdMap& roleIds, const SKILL::SkillList& skills, std::optional<double> initMp) {
  return Create({TEAM::CreateByRoleIds(roleIds)}, skills, initMp);
}

TroopRef CreateByTeamIds(const std::vector<TeamId>& teamIds, const SKILL::SkillList& skills,
                         std::optional<double> initMp) {
  std::vector<TeamRef> teams;
  for (const TeamId& id : teamIds) teams.push_back(TEAM::CreateById(id));
  return Create(std::move(teams), skills, initMp);
}

TroopRef CreateByData(const TroopData& data) {
  std::map<int, BattleRoleRef> roles;
  for (const auto& [typeId, saved] : data.role) roles.emplace(typeId, MakeBattleRole(GetTables(), saved));

  std::vector<TeamRef> teams;
  for (const TEAM::RoleIdMap& cells : data.teams) {
    RoleMap roleMap;
    for (const auto& [index, typeId] : cells) {
      if (const auto role = roles.find(typeId); role != roles.end()) roleMap.emplace(index, role->second);
    }
    // A team is added even if none of its roles was found, so that the later ones keep their
    // stage.
    teams.push_back(TEAM::Create(std::move(roleMap)));
  }

  SKILL::SkillList skills;
  for (const auto& [position, skill] : data.starskill) {
    skills.push_back(SKILL::CreateVirtualSkill(skill.skillId, skill.grade));
  }
  return Create(std::move(teams), skills, data.initMp);
}

}  // namespace tormelix::TROOP
