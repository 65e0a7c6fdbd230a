/*
 * Plays one battle to its end and sums it up as a `Debrief`. `Fly` builds the battle from a fleet
 * and a `Sortie`, then hands it to `Watch`, which steps the current runtime frame by frame and
 * samples the fight before each step.
 */
#include "balance/sortie.h"

#include "battle/battle_screens.h"
#include "battle/fight/fight.h"
#include "battle/simulation.h"
#include "battle/skill/skill.h"
#include "battle/warrior/warrior.h"
#include "content/rules/campaign.h"
#include "core/const.h"
#include "core/import.h"

namespace tormelix::balance {
namespace {

double healthOf(const TEAM::clsTeam& team) {
  double health = 0;
  for (const WARRIOR::clsWarrior* warrior : team.GetAlives()) {
    // Summoned units are left out, since their hit points would raise the full health that losses
    // are measured against.
    if (!warrior->GetIsSummoned()) health += warrior->GetHp();
  }
  return health;
}

}  // namespace

Debrief Fly(const TROOP::TroopData& fleet, const Sortie& sortie) {
  const BattleId battleId =
      sortie.battleId ? *sortie.battleId
                      : BattleId(GImport<ChartTable>().Planet.At(sortie.planetId).On(sortie.tag).BattleId.value());
  // `sortie.configId` counts only beside a `battleId`; a planet's battle takes the chart's
  // configuration whatever it says.
  const BattleConfigId configId = sortie.battleId ? sortie.configId : BATTLE::BATTLE_CONFIG_CHART;
  const TroopRef attackers = TROOP::CreateByData(fleet);
  for (const auto& [skillId, grade] : sortie.fleetSkills)
    attackers->AddSkill(SKILL::CreateVirtualSkill(skillId, grade));
  const auto battle = BATTLE::Create(battleId, configId, attackers, nullptr, sortie.seed);
  return Watch(*battle, sortie.autoFight);
}

Debrief Watch(BATTLE::clsBattle& battle, bool autoFight) {
  battle.SetScreens(std::make_shared<BattleScreens>());
  Debrief debrief;
  double fullHealth = 0;
  const auto watchFrame = [&] {
    if (battle.HasLoaded()) {
      const FIGHT::clsFight& fight = battle.GetFight();
      const double health = healthOf(fight.GetAttackTeam());
      fullHealth = std::max(fullHealth, health);
      // The worst moment stays: a fleet of 1000 that sinks to 400 and heals to 900 reports 0.6.
      debrief.healthLost = std::max(debrief.healthLost, 1 - health / fullHealth);
      // Set anew on each loaded frame, so the last one decides: a fight that ended with no failed
      // team ran out of time.
      debrief.timedOut = fight.GetEnd() && !fight.GetFailedTeam();
      if (!fight.GetEnd()) debrief.seconds += 1.0 / CONST::FRAME_RATE;
    }
    Runtime::Current().Step();
  };
  debrief.result = BATTLE::PlayOut(battle, watchFrame, autoFight).result;

  debrief.won = debrief.result.Win.value();
  if (debrief.won) {
    debrief.stars = StarsForLosses(LostShare(debrief.result.AliveList.size(), debrief.result.DeadList.size()));
  }
  return debrief;
}

}  // namespace tormelix::balance
