// How hard each colony garrison is for the model player of balance/career.h when it first has the planet's grade, on
// auto.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>

#include "balance/career.h"
#include "balance/sortie.h"
#include "content/tables/colony_defender_table.h"
#include "core/import.h"
#include "drive/driver.h"

namespace tormelix::balance {
namespace {

// The aim: `least_win_share` of a band of ten grades at least 0.8, with `walkovers` (a win losing under a twentieth)
// rare.
void colony_difficulty(benchmark::State& state) {
  drive::Driver driver({.opening = Opening::EmptyScene});
  double leastWinShare = 1, walkovers = 0;
  for (auto _ : state) {
    const std::map<int, TROOP::TroopData> fleets = FleetsByLevel(GetTables());
    const ColonyDefenderTable& colony = GImport<ColonyDefenderTable>();
    std::map<int, std::pair<int, int>> bands;  // Grade band: won, fought.
    fmt::print("planet grade | won seconds health lost\n");
    for (const auto& [planetId, planet] : colony.Planet) {
      const TROOP::TroopData& fleet = FleetOfLevel(fleets, planet.Grade);
      int won = 0;
      double seconds = 0, healthLost = 0;
      constexpr int kSeeds = 3;
      for (int seed = 1; seed <= kSeeds; ++seed) {
        const Debrief debrief = Fly(fleet, {.seed = seed * planetId,
                                            .battleId = colony.NPC.At(planetId).BattleId,
                                            .configId = BattleConfigId::BATTLE_CONFIG_COLONY});
        won += debrief.won;
        walkovers += debrief.won && debrief.healthLost < 0.05;
        seconds += debrief.seconds;
        healthLost += debrief.healthLost;
      }
      auto& band = bands[planet.Grade / 10];
      band.first += won;
      band.second += kSeeds;
      fmt::print("{:6} {:5} | {}/{} {:7.0f} {:10.0f}%\n", planetId, planet.Grade, won, kSeeds, seconds / kSeeds,
                 100 * healthLost / kSeeds);
    }
    for (const auto& [band, result] : bands) {
      leastWinShare = std::min(leastWinShare, static_cast<double>(result.first) / result.second);
    }
  }
  driver.ThrowLoggedError();
  state.counters = {{"least_win_share", leastWinShare}, {"walkovers", walkovers}};
}
BENCHMARK(colony_difficulty)->Iterations(1);

}  // namespace
}  // namespace tormelix::balance
