// A new account, which never opens a hero screen and never buys energy.
#include <gtest/gtest.h>

#include "balance/career.h"
#include "balance/sortie.h"
#include "content/tables/chart_table.h"
#include "core/import.h"
#include "drive/driver.h"

namespace tormelix::balance {
namespace {

constexpr int kCaptain = 1101, kRifleman = 2101, kBike = 2106, kHealer = 2110;
constexpr int kSeeds = 12;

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
        EXPECT_TRUE(debrief.seconds > 10 && debrief.seconds < 55) << debrief.seconds << " s, seed " << seed;
        EXPECT_GT(debrief.healthLost, 0.05) << "a walkover, seed " << seed;
      }
    }
  }
}

TEST_F(NewcomerTest, TheModelPlayerOwnsTheHeroesOfItsFirstFreeDraws) {
  const Career career(GetTables());
  for (const int typeId : {1102, 1201}) EXPECT_TRUE(career.GetSave().Role.contains(typeId)) << typeId;
}

TEST_F(NewcomerTest, WinsTheFirstChapterWithFullRanks) {
  for (int seed = 1; seed <= kSeeds; ++seed) play({{kCaptain, 1}, {kHealer, 1}, {kBike, 1}, {kRifleman}}, 10406, seed);
}

}  // namespace
}  // namespace tormelix::balance
