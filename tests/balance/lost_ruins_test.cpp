// The lost ruins' battles against the model player of each level that plays them, with its fleet of that level.
#include <gtest/gtest.h>

#include "balance/career.h"
#include "balance/lost_ruins.h"
#include "core/import.h"
#include "drive/driver.h"

namespace tormelix::balance {
namespace {

constexpr int kSeeds = 2;

TEST(LostRuinsBattlesTest, TheFirstRankIsMostlyWonAndTheTopOneIsARealFight) {
  drive::Driver driver{{.opening = Opening::EmptyScene}};
  const auto fleets = FleetsByLevel(GetTables());
  for (const int level : {32, 40, 50, 60, 80}) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    const TROOP::TroopData& fleet = FleetOfLevel(fleets, level);
    const RuinsRecord easiest = FightRuinsRank(fleet, level, 1, kSeeds);
    const RuinsRecord hardest = FightRuinsRank(fleet, level, kRuinsRanks, kSeeds);
    EXPECT_GE(easiest.WinShare(), 0.75) << easiest.won << "/" << easiest.fought;
    EXPECT_GT(hardest.won, 0) << "the destination can never be taken";
    EXPECT_GE(hardest.healthLost, 0.3) << "the destination is a walkover";
    EXPECT_GT(hardest.healthLost, easiest.healthLost);
  }
  EXPECT_NO_THROW(driver.ThrowLoggedError());
}

}  // namespace
}  // namespace tormelix::balance
