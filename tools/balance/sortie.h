// One campaign battle without screens, in the current runtime.
#pragma once

#include "battle/fight/battle.h"
#include "battle/fight/battle_result.h"
#include "battle/fight/troop.h"
#include "content/tables/battle_table.h"

namespace tormelix::balance {

struct Sortie {
  ChartTag tag = ChartTag::TAG_NORMAL;
  int planetId = 0;
  int64_t seed = 1;
  bool autoFight = true;  // Otherwise no manual skill is ever cast.
  // A mode's battle in place of the planet's.
  std::optional<BattleId> battleId = {};
  BattleConfigId configId = BattleConfigId::BATTLE_CONFIG_CHART;
  // Skill and grade, that the mode gives the whole fleet, as the zodiac's buffs do.
  std::vector<std::pair<int, int>> fleetSkills = {};
};

struct Debrief {
  BattleResult result;
  bool won = false;
  bool timedOut = false;
  int stars = 0;
  double seconds = 0;     // Of fighting, without the loading and the celebration.
  double healthLost = 0;  // The largest share of its hit points that the fleet was ever without.
};

Debrief Fly(const TROOP::TroopData& fleet, const Sortie& sortie);

// A battle that has been created, played out and reported as `Fly` reports its own.
Debrief Watch(BATTLE::clsBattle& battle, bool autoFight = true);

}  // namespace tormelix::balance
