// How hard each rank of the lost ruins' battles is for the model player of balance/career.h at the levels that play
// them, on auto and with the fleet that it has at that level.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>

#include "balance/career.h"
#include "balance/lost_ruins.h"
#include "core/import.h"
#include "drive/driver.h"

namespace tormelix::balance {
namespace {

constexpr int kLevels[] = {32, 40, 50, 60, 80};
constexpr int kSeeds = 2;

// The aim: a first-rank battle won most of the time (`least_rank1_share` at least 0.75) and the top rank, which the
// destination's battle is of, a fight that costs the fleet much of its health (`least_rank3_health_lost` at least
// 0.3) and that it can still win (`least_rank3_share` above 0).
void ruins_difficulty(benchmark::State& state) {
  drive::Driver driver({.opening = Opening::EmptyScene});
  double leastRank1 = 1, leastRank3 = 1, leastRank3HealthLost = 1;
  for (auto _ : state) {
    const auto fleets = FleetsByLevel(GetTables());
    fmt::print("level | won by rank (health lost)\n");
    for (const int level : kLevels) {
      const TROOP::TroopData& fleet = FleetOfLevel(fleets, level);
      std::string line = fmt::format("{:5} |", level);
      std::vector<RuinsRecord> records;
      for (int rank = 1; rank <= kRuinsRanks; ++rank) {
        const RuinsRecord& record = records.emplace_back(FightRuinsRank(fleet, level, rank, kSeeds));
        line += fmt::format(" {:2}/{:<2} ({:3.0f}%)", record.won, record.fought, 100 * record.healthLost);
      }
      fmt::print("{}\n", line);
      leastRank1 = std::min(leastRank1, records.front().WinShare());
      leastRank3 = std::min(leastRank3, records.back().WinShare());
      leastRank3HealthLost = std::min(leastRank3HealthLost, records.back().healthLost);
    }
  }
  driver.ThrowLoggedError();
  state.counters = {{"least_rank1_share", leastRank1},
                    {"least_rank3_share", leastRank3},
                    {"least_rank3_health_lost", leastRank3HealthLost}};
}
BENCHMARK(ruins_difficulty)->Iterations(1);

}  // namespace
}  // namespace tormelix::balance
