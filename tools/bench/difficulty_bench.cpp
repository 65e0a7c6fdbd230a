// How hard each chapter of the campaign is for the model player of balance/career.h, on auto.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <ranges>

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
  for (const int planetId : planets) report.normal.Add(Fly(fleets.at(planetId), {ChartTag::TAG_NORMAL, planetId}));

  if (chapterId > kChaptersBehind) {
    const TROOP::TroopData& outgrown = fleets.at(planetsOfChapter(chapterId - kChaptersBehind).back());
    for (int seed = 1; seed <= kGateTries; ++seed) report.gate.Add(Fly(outgrown, {ChartTag::TAG_NORMAL, last, seed}));
  }

  const TROOP::TroopData& grown = fleets.at(GImport<ChartTable>().GetNextProgress(last).value_or(last));
  for (size_t i = 0; i < planets.size(); i += kAceStride) report.ace.Add(Fly(grown, {ChartTag::TAG_ACE, planets[i]}));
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

// The first chapter as a newcomer meets it: each planet fought, several times, by the fleet with which the model player
// first reaches it, every open cell filled. The aims: a loss now and then (`win_share` below 1, but not far), battles
// of 20 to 45 seconds, and a level every two or three battles.
void first_chapter_tension(benchmark::State& state) {
  constexpr int kTries = 5;
  drive::Driver driver({.opening = Opening::EmptyScene});
  Score score;
  double shortest = 0, longest = 0;
  int battles = 0, levels = 0, longestWait = 0;
  for (auto _ : state) {
    Career career(GetTables());
    const int firstLevel = career.GetSave().Level;
    int level = firstLevel, battlesAtLevel = 0;
    shortest = 1e9;
    fmt::print("planet units level stars quality | battles level |  won seconds (least-most) health lost\n");
    for (const int planetId : planetsOfChapter(1)) {
      career.PrepareFor(planetId);
      const TROOP::TroopData fleet = career.GetFleet();
      Score planet;
      double least = 1e9, most = 0;
      for (int seed = 1; seed <= kTries; ++seed) {
        const Debrief debrief = Fly(fleet, {ChartTag::TAG_NORMAL, planetId, seed});
        planet.Add(debrief);
        score.Add(debrief);
        least = std::min(least, debrief.seconds);
        most = std::max(most, debrief.seconds);
      }
      shortest = std::min(shortest, least);
      longest = std::max(longest, most);
      fmt::print("{:6} {} | {:7} {:5} | {:>4} {:7.0f} ({:3.0f}-{:3.0f}) {:10.0f}%\n", planetId, describe(fleet),
                 career.GetBattles(), career.GetSave().Level, planet.Wins(), planet.seconds / planet.fought, least,
                 most, 100 * planet.healthLost / planet.fought);
      const auto fighters = std::views::values(fleet.teams.front());
      career.Win(planetId, {fighters.begin(), fighters.end()});
      if (career.GetSave().Level != level) {
        longestWait = std::max(longestWait, career.GetBattles() - battlesAtLevel);
        level = career.GetSave().Level;
        battlesAtLevel = career.GetBattles();
      }
    }
    battles = career.GetBattles();
    levels = career.GetSave().Level - firstLevel;
  }
  driver.ThrowLoggedError();
  state.counters = {{"win_share", static_cast<double>(score.won) / score.fought},
                    {"shortest_seconds", shortest},
                    {"longest_seconds", longest},
                    {"mean_seconds", score.seconds / score.fought},
                    {"battles_per_level", static_cast<double>(battles) / std::max(levels, 1)},
                    {"most_battles_for_a_level", longestWait}};
}
BENCHMARK(first_chapter_tension)->Iterations(1);

}  // namespace
}  // namespace tormelix::balance
