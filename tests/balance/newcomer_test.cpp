// A new account, which never opens a hero screen and never buys energy.
#include <gtest/gtest.h>

#include <ranges>

#include "balance/career.h"
#include "balance/sortie.h"
#include "content/tables/chart_table.h"
#include "core/import.h"
#include "drive/driver.h"

namespace tormelix::balance {
namespace {

constexpr int kCaptain = 1101, kRifleman = 2101, kBike = 2106, kHealer = 2110;
constexpr int kSeeds = 12;
constexpr int kChapterEnd = 10406;

class NewcomerTest : public testing::Test {
 protected:
  ~NewcomerTest() override { EXPECT_NO_THROW(driver.ThrowLoggedError()); }

  // Fights each planet once, up to the last one or the first defeat.
  std::vector<Debrief> play(const std::vector<Squad>& squads, int lastPlanetId, int seed) {
    Career career(GetTables());
    std::vector<Debrief> debriefs;
    for (const auto& [planetId, row] : GImport<ChartTable>().Planet) {
      if (planetId > lastPlanetId) break;
      const Sortie sortie{.planetId = planetId, .seed = seed * planetId, .autoFight = seed % 2 == 0};
      const Debrief& debrief = debriefs.emplace_back(Fly(DrawUp(GetTables(), career.GetSave(), squads), sortie));
      EXPECT_TRUE(debrief.won) << "planet " << planetId << ", seed " << seed;
      if (!debrief.won) break;
      career.Win(planetId, debrief.result.AliveList, debrief.result.DeadList);
    }
    return debriefs;
  }

  drive::Driver driver{{.opening = Opening::EmptyScene}};
};

TEST_F(NewcomerTest, WinsTheFirstNebulaHoweverItDrawsUp) {
  const std::map<std::string, std::vector<Squad>> lineUps{
      {"one of each", {{kCaptain, 1}, {kRifleman, 1}, {kBike, 1}}},
      {"one of each, the captain last", {{kBike, 1}, {kRifleman, 1}, {kCaptain, 1}}},
      {"riflemen", {{kCaptain, 1}, {kRifleman}}},
      {"bikes", {{kCaptain, 1}, {kBike}, {kRifleman}}},
      {"no hero", {{kBike, 1}, {kRifleman}}},
  };
  for (const auto& [name, squads] : lineUps) {
    SCOPED_TRACE(name);
    for (int seed = 1; seed <= kSeeds; ++seed) {
      for (const Debrief& debrief : play(squads, 10109, seed)) {
        // Full ranks take 20 to 45 s here; three units fire far less, but still win before the stage's clock runs out.
        EXPECT_TRUE(debrief.seconds > 10 && debrief.seconds < 80) << debrief.seconds << " s, seed " << seed;
        EXPECT_GT(debrief.healthLost, 0.05) << "a walkover, seed " << seed;
      }
    }
  }
}

TEST_F(NewcomerTest, TheModelPlayerOwnsTheHeroesOfItsFirstFreeDraws) {
  const Career career(GetTables());
  for (const int typeId : {1102, 1205}) EXPECT_TRUE(career.GetSave().Role.contains(typeId)) << typeId;
}

// The last nebula is a real fight, lost now and then, so the newcomer tries a lost planet again, a few times. The
// chapter's last planet turns back a fleet that was never trained: that one is for the next test.
TEST_F(NewcomerTest, WinsMostBattlesOfTheFirstChapterWithFullRanksUpToItsLastPlanet) {
  constexpr int kTries = 3;
  const std::vector<Squad> squads{{kCaptain, 1}, {kHealer, 1}, {kBike, 1}, {kRifleman}};
  int fought = 0, won = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    Career career(GetTables());
    for (const auto& [planetId, row] : GImport<ChartTable>().Planet) {
      if (planetId >= kChapterEnd) break;
      bool taken = false;
      for (int attempt = 0; attempt < kTries && !taken; ++attempt) {
        const Sortie sortie{
            .planetId = planetId, .seed = (seed + attempt * kSeeds) * planetId, .autoFight = seed % 2 == 0};
        const Debrief debrief = Fly(DrawUp(GetTables(), career.GetSave(), squads), sortie);
        ++fought;
        won += debrief.won;
        taken = debrief.won;
        if (taken) career.Win(planetId, debrief.result.AliveList, debrief.result.DeadList);
      }
      ASSERT_TRUE(taken) << "planet " << planetId << " lost " << kTries << " times, seed " << seed;
    }
  }
  EXPECT_GE(won, fought * 0.85) << won << "/" << fought;
}

// The model player, who trains its heroes with what it earns and fills every cell.
TEST_F(NewcomerTest, WhoTrainsUsuallyTakesTheFirstChaptersLastPlanet) {
  Career career(GetTables());
  for (const auto& [planetId, row] : GImport<ChartTable>().Planet) {
    if (planetId >= kChapterEnd) break;
    career.PrepareFor(planetId);
    const TROOP::TroopData fleet = career.GetFleet();
    const auto fighters = std::views::values(fleet.teams.front());
    career.Win(planetId, {fighters.begin(), fighters.end()});
  }
  career.PrepareFor(kChapterEnd);
  int won = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) won += Fly(career.GetFleet(), {.planetId = kChapterEnd, .seed = seed}).won;
  EXPECT_GE(won, kSeeds / 2);
}

}  // namespace
}  // namespace tormelix::balance
