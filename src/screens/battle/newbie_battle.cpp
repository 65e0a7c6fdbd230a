/*
 * Builds two fixed troops, gives the attackers two star skills and a head start in energy, and
 * starts a battle between them. Skills, energy and background maps are all set before Start.
 */
#include "screens/battle/newbie_battle.h"

#include "battle/fight/battle.h"
#include "battle/fight/troop.h"
#include "battle/skill/base_skill.h"
#include "battle/skill/skill.h"
#include "battle/warrior/warrior.h"

namespace tormelix::NEWBIE {
namespace {

constexpr int kStarSkillGrade = 100;
// The first hero's manual skill starts nearly full, so the first battle soon shows what it does.
constexpr double kFirstHeroEnergy = 0.95;

}  // namespace

void NewbieBattleTest(BattleConfigId battleConfig) {
  SKILL::SkillList skills;
  for (const int skillId : {FIRST_BATTLE_STAR_SKILL_ID_1, FIRST_BATTLE_STAR_SKILL_ID_2}) {
    skills.push_back(SKILL::CreateVirtualSkill(skillId, kStarSkillGrade));
  }
  // The attackers are one team with the star skills; the defenders are made from two teams and are
  // given none.
  const TroopRef attackers = TROOP::CreateByTeamIds({TeamId("newbieteamwe")}, skills);
  const TroopRef defenders = TROOP::CreateByTeamIds({TeamId("newbieteamenemy_1"), TeamId("newbieteamenemy_2")});
  // A team without heroes, or a first hero without a manual skill, simply goes without the head
  // start.
  if (!attackers->GetHeroList().empty()) {
    if (SKILL::clsBaseSkill* skill = attackers->GetHeroList().front()->GetManualSkill())
      skill->InitMp(kFirstHeroEnergy);
  }
  const auto battle = BATTLE::Create(std::nullopt, battleConfig, attackers, defenders);
  battle->SetFightBgMap({FIRST_BATTLE_FIGHT_BG_MAP_1, FIRST_BATTLE_FIGHT_BG_MAP_2});
  battle->Start();
}

}  // namespace tormelix::NEWBIE
