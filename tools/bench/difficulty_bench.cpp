// How hard each chapter of the campaign is for the model player of balance/career.h, on auto.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>

#include "balance/career.h"
#include "balance/sortie.h"
#include "content/rules/campaign.h"
#include "core/import.h"
#include "drive/driver.h"

namespace tormelix::balance {
namespace {

constexpr int kAceStride = 3;  // One Ace planet in so many is tried.
constexpr int kGateTries = 2;
constexpr int kChaptersBehind = 2;

using Fleets = std::map<int, TROOP::TroopData>;

struct Score {
  int fought = 0;
  int won = 0;
  int flawless = 0;
  int timedOut = 0;
  double seconds = 0;
  double healthLost = 0;

  void Add(const Debrief& debrief) {
    ++fought;
    won += debrief.won;
    flawless += debrief.stars == kFullPlanetStars;
    timedOut += debrief.timedOut;
    seconds += debrief.seconds;
    healthLost += debrief.healthLost;
  }

  std::string Wins() const { return fought > 0 ? fmt::format("{}/{}", won, fought) : "-"; }
};

struct ChapterReport {
  Score normal;  // Each planet with the fleet that first reaches it.
  Score gate;    // The last planet with the best fleet of two chapters earlier.
  Score ace;     // With the fleet that begins the next chapter.
};

std::vector<int> planetsOfChapter(int chapterId) {
  const ChartTable& chart = GImport<ChartTable>();
  std::vector<int> planets;
  for (const int nebularId : chart.NebulaeOf(chapterId)) {
    std::ranges::copy(chart.PlanetsOf(nebularId), std::back_inserter(planets));
  }
  return planets;
}

ChapterReport measure(const Fleets& fleets, int chapterId) {
  const std::vector<int> planets = planetsOfChapter(chapterId);
  const int last = planets.back();
  ChapterReport report;
  for (const int planetId : planets) report.normal.Add(Fly(fleets.at(planetId), {ChartTag::Normal, planetId}));

  if (chapterId > kChaptersBehind) {
    const TROOP::TroopData& outgrown = fleets.at(planetsOfChapter(chapterId - kChaptersBehind).back());
    for (int seed = 1; seed <= kGateTries; ++seed) report.gate.Add(Fly(outgrown, {ChartTag::Normal, last, seed}));
  }

  const TROOP::TroopData& grown = fleets.at(GImport<ChartTable>().GetNextProgress(last).value_or(last));
  for (size_t i = 0; i < planets.size(); i += kAceStride) report.ace.Add(Fly(grown, {ChartTag::Ace, planets[i]}));
  return report;
}

// "units, level, stars, quality", the last three as means.
std::string describe(const TROOP::TroopData& fleet) {
  double level = 0, star = 0, quality = 0;
  for (const auto& [cell, typeId] : fleet.teams.front()) {
    const RoleSaveData& role = fleet.role.at(typeId);
    level += role.Level;
    star += role.Star;
    quality += role.Quality;
  }
  const auto units = static_cast<double>(fleet.teams.front().size());
  return fmt::format("{:5} {:5.0f} {:5.1f} {:7.1f}", units, level / units, star / units, quality / units);
}

// The aims: `least_win_share` at least 0.9, `gates_passed_early` 0, and hardly any `timeouts`.
void campaign_difficulty(benchmark::State& state) {
  drive::Driver driver({.opening = Opening::EmptyScene});
  double leastWinShare = 1, gatesPassedEarly = 0, timeouts = 0;
  for (auto _ : state) {
    const Fleets fleets = FleetsOfCareer(GetTables());
    fmt::print("chapter units level stars quality |   won 3-star seconds health lost | gate, early |  Ace\n");
    for (const auto& [chapterId, row] : GImport<ChartTable>().Chapter) {
      const auto [normal, gate, ace] = measure(fleets, chapterId);
      fmt::print("{:7} {} | {:>5} {:6} {:7.0f} {:10.0f}% | {:>11} | {:>4}\n", chapterId,
                 describe(fleets.at(planetsOfChapter(chapterId).back())), normal.Wins(), normal.flawless,
                 normal.seconds / normal.fought, 100 * normal.healthLost / normal.fought, gate.Wins(), ace.Wins());
      leastWinShare = std::min(leastWinShare, static_cast<double>(normal.won) / normal.fought);
      gatesPassedEarly += gate.won;
      timeouts += normal.timedOut;
    }
  }
  driver.ThrowLoggedError();
  state.counters = {
      {"least_win_share", leastWinShare}, {"gates_passed_early", gatesPassedEarly}, {"timeouts", timeouts}};
}
BENCHMARK(campaign_difficulty)->Iterations(1);

}  // namespace
}  // namespace tormelix::balance
