// The modes' enemies against the model player's fleet of the level at which it meets them.
#include <gtest/gtest.h>

#include "balance/career.h"
#include "balance/modes.h"
#include "core/import.h"
#include "drive/driver.h"
#include "server/store/store.h"

namespace tormelix::balance {
namespace {

using msg::dipper::kStars;

class ModesTest : public testing::Test {
 protected:
  ~ModesTest() override { EXPECT_NO_THROW(driver.ThrowLoggedError()); }

  // The career takes a few seconds: it is played once for the suite, once the tables are loaded.
  static const TROOP::TroopData& fleetOfLevel(int level) {
    static const std::map<int, TROOP::TroopData> fleets = FleetsByLevel(GetTables());
    return FleetOfLevel(fleets, level);
  }

  drive::Driver driver{{.opening = Opening::EmptyScene}};
  server::Store store{""};
};

TEST_F(ModesTest, APlayerWhoFillsHisGridUsuallyTakesTheDippersFirstStarAndSeldomItsLast) {
  constexpr int kRuns = 8;
  for (const int level : {30, 45, 60}) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    std::vector<int> won(kStars + 1);
    for (int run = 1; run <= kRuns; ++run) {
      server::World world(store, GetTables(), run);
      const auto enemies = DipperRunFor(world, level, run);
      for (int star = 1; star <= kStars; ++star) {
        won[star] += FlyDipperStar(fleetOfLevel(level), enemies, star, run * kStars + star).won;
      }
    }
    EXPECT_GE(won[1], kRuns - 1);
    EXPECT_LE(won[kStars], kRuns / 2);
    EXPECT_LT(won[5] + won[6] + won[7], won[1] + won[2] + won[3]) << "the later stars are harder";
  }
}

}  // namespace
}  // namespace tormelix::balance
