// How the dipper's stars go for the model player of balance/career.h at the levels of its players, on auto.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>

#include "balance/career.h"
#include "balance/modes.h"
#include "core/import.h"
#include "drive/driver.h"
#include "server/store/store.h"

namespace tormelix::balance {
namespace {

using msg::dipper::kStars;

// With eight runs a share moves in steps of 0.125, so the first star's aim of 0.8 takes seven wins
// (0.875), and the last star's 0.5 allows four.
constexpr int kRuns = 8;
constexpr int kLevels[] = {30, 45, 60};

// The aims: `least_first_star_win_share` at least 0.8, `most_last_star_win_share` at most 0.5.
void dipper_difficulty(benchmark::State& state) {
  drive::Driver driver({.opening = Opening::EmptyScene});
  double leastFirst = 1, mostLast = 0;
  for (auto _ : state) {
    const std::map<int, TROOP::TroopData> fleets = FleetsByLevel(GetTables());
    server::Store store("");
    fmt::print("level | runs won, star 1 to {} | star 1: seconds health lost\n", kStars);
    for (const int level : kLevels) {
      // Indexed by star number, from 1; element 0 stays unused.
      std::vector<int> won(kStars + 1);
      double seconds = 0, healthLost = 0;
      for (int run = 1; run <= kRuns; ++run) {
        // The run number seeds both the world and the draw, so every level meets the same seeds
        // and a repeat can be compared.
        server::World world(store, GetTables(), run);
        const auto enemies = DipperRunFor(world, level, run);
        for (int star = 1; star <= kStars; ++star) {
          // Each star is fought even after a loss, so a later star's wins don't depend on the
          // earlier ones. The seeds never repeat within a level: run 1 ends at 2 * kStars and run
          // 2 begins one above it.
          const Debrief debrief = FlyDipperStar(FleetOfLevel(fleets, level), enemies, star, run * kStars + star);
          won[star] += debrief.won;
          if (star == 1) {
            seconds += debrief.seconds;
            healthLost += debrief.healthLost;
          }
        }
      }
      std::string wins;
      for (int star = 1; star <= kStars; ++star) wins += fmt::format(" {:2}", won[star]);
      fmt::print("{:5} | {:>22} | {:7.0f} {:10.0f}%\n", level, wins, seconds / kRuns, 100 * healthLost / kRuns);
      // The hardest level sets the first star's figure and the easiest the last star's, so one
      // level out of line shows.
      leastFirst = std::min(leastFirst, static_cast<double>(won[1]) / kRuns);
      mostLast = std::max(mostLast, static_cast<double>(won[kStars]) / kRuns);
    }
  }
  driver.ThrowLoggedError();
  state.counters = {{"least_first_star_win_share", leastFirst}, {"most_last_star_win_share", mostLast}};
}
BENCHMARK(dipper_difficulty)->Iterations(1);

}  // namespace
}  // namespace tormelix::balance
