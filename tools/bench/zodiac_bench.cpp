// How hard each star of the zodiac is for the model player of balance/career.h when it first has the level of the
// star's enemies, on auto and without buffs.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>

#include "balance/career.h"
#include "balance/sortie.h"
#include "content/tables/team_table.h"
#include "content/tables/zodiac_table.h"
#include "core/import.h"
#include "drive/driver.h"

namespace tormelix::balance {
namespace {

using Fleets = std::map<int, TROOP::TroopData>;

double meanLevel(const TROOP::TroopData& fleet) {
  double level = 0;
  for (const auto& [cell, typeId] : fleet.teams.front()) level += fleet.role.at(typeId).Level;
  return level / static_cast<double>(std::max<size_t>(1, fleet.teams.front().size()));
}

// The level of the strongest enemy of the star's last stage.
int enemyLevel(const ZodiacStarRow& star) {
  int level = 1;
  const BattleRow* battle = GImport<BattleTable>().GetInfo(star.BattleID);
  if (!battle || battle->NPCTeam.empty()) return level;
  for (const auto& [cell, member] : GetTeamMembers(GetTables(), battle->NPCTeam.back())) {
    level = std::max(level, member.data->Level);
  }
  return level;
}

// The first fleet of the career that is as strong as the enemies, or its last.
const TROOP::TroopData& fleetOfLevel(const Fleets& fleets, int level) {
  for (const auto& [planetId, fleet] : fleets) {
    if (meanLevel(fleet) >= level) return fleet;
  }
  return fleets.rbegin()->second;
}

// The aim: `least_win_share` at least 0.8, with `walkovers` (a star won losing under a twentieth) rare.
void zodiac_difficulty(benchmark::State& state) {
  drive::Driver driver({.opening = Opening::EmptyScene});
  double leastWinShare = 1, walkovers = 0;
  for (auto _ : state) {
    const Fleets fleets = FleetsByLevel(GetTables());
    const ZodiacTable& zodiac = GImport<ZodiacTable>();
    fmt::print("constellation enemies fleet | won seconds health lost\n");
    for (int constellation = 1; constellation <= kZodiacConstellations; ++constellation) {
      const int stars = zodiac.StarNumberOf(constellation);
      const int first = enemyLevel(*zodiac.FindStar(constellation, 1));
      const int last = enemyLevel(*zodiac.FindStar(constellation, stars));
      int won = 0;
      double seconds = 0, healthLost = 0, fleetLevel = 0;
      for (int index = 1; index <= stars; ++index) {
        const ZodiacStarRow& star = *zodiac.FindStar(constellation, index);
        const TROOP::TroopData& fleet = fleetOfLevel(fleets, enemyLevel(star));
        fleetLevel += meanLevel(fleet);
        const Debrief debrief =
            Fly(fleet, {.seed = index, .battleId = star.BattleID, .configId = BattleConfigId::Zodiac});
        won += debrief.won;
        walkovers += debrief.won && debrief.healthLost < 0.05;
        seconds += debrief.seconds;
        healthLost += debrief.healthLost;
      }
      fmt::print("{:13} {:3}-{:<3} {:5.0f} | {:2}/{:<2} {:7.0f} {:10.0f}%\n", constellation, first, last,
                 fleetLevel / stars, won, stars, seconds / stars, 100 * healthLost / stars);
      leastWinShare = std::min(leastWinShare, static_cast<double>(won) / stars);
    }
  }
  driver.ThrowLoggedError();
  state.counters = {{"least_win_share", leastWinShare}, {"walkovers", walkovers}};
}
BENCHMARK(zodiac_difficulty)->Iterations(1);

}  // namespace
}  // namespace tormelix::balance
