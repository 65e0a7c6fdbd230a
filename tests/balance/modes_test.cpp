// The modes' enemies against the model player's fleet of the level at which it meets them.
#include <gtest/gtest.h>

#include "balance/career.h"
#include "balance/modes.h"
#include "content/rules/open_levels.h"
#include "content/rules/trial.h"
#include "content/tables/team_table.h"
#include "content/tables/trial_table.h"
#include "content/tables/zodiac_table.h"
#include "core/import.h"
#include "drive/driver.h"
#include "server/store/store.h"

namespace tormelix::balance {
namespace {

using msg::dipper::kStars;

constexpr int kBlackHoleOpenLevel = 28;

class ModesTest : public testing::Test {
 protected:
  ~ModesTest() override { EXPECT_NO_THROW(driver.ThrowLoggedError()); }

  // The career takes a few seconds: it is played once for the suite, once the tables are loaded.
  static const std::map<int, TROOP::TroopData>& fleets() {
    static const std::map<int, TROOP::TroopData> fleets = FleetsByLevel(GetTables());
    return fleets;
  }
  static const TROOP::TroopData& fleetOfLevel(int level) { return FleetOfLevel(fleets(), level); }
  // The model player reaches some levels only in a day of training: the first fleet that has at least this one.
  static const TROOP::TroopData& fleetReaching(int level) { return fleets().lower_bound(level)->second; }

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

// Only the fights that the model player can field: its units are those of the campaign, of the first race, and trial
// zones 1 and 2 admit every race.
TEST_F(ModesTest, APlayerWinsTheFirstFightsOfEachModeAtTheLevelAtWhichItOpens) {
  server::World world(store, GetTables(), 1);
  const std::span<const server::Commander> crew = world.GetCrew().ByStrength();
  const TrialTable& trial = GImport<TrialTable>();
  struct FirstFight {
    std::string name;
    int level;
    std::function<Debrief(const TROOP::TroopData&, int64_t seed)> fly;
  };
  std::vector<FirstFight> fights;
  for (const int zone : {1, 2}) {
    fights.push_back(
        {fmt::format("trial zone {}", zone), trial.Zone.At(zone).LevelOpen, [&, zone](auto& fleet, auto seed) {
           return Fly(fleet, {.seed = seed,
                              .battleId = trial.Difficulty(zone, 1).BattleID.front(),
                              .configId = BattleConfigId::BATTLE_CONFIG_TRIAL});
         }});
  }
  fights.push_back(
      {"the zodiac's first star", OPEN_LEVELS::Of(GetTables(), OPEN_LEVELS::kZodiac), [](auto& fleet, auto seed) {
         return Fly(fleet, {.seed = seed,
                            .battleId = GImport<ZodiacTable>().FindStar(1, 1)->BattleID,
                            .configId = BattleConfigId::BATTLE_CONFIG_ZODIAC});
       }});
  // A newcomer joins below the whole crew, whose weakest hold the ranks just above.
  for (const size_t above : {1, 2}) {
    fights.push_back({fmt::format("the ladder's rank {} above a newcomer", above),
                      OPEN_LEVELS::Of(GetTables(), OPEN_LEVELS::kLadder), [&, above](auto& fleet, auto seed) {
                        return FlyAgainst(fleet, crew[crew.size() - above].troop, seed);
                      }});
  }
  for (const auto& [name, level, fly] : fights) {
    int won = 0;
    for (int seed = 1; seed <= 3; ++seed) won += fly(fleetOfLevel(level), seed).won;
    EXPECT_GE(won, 2) << name << " at level " << level;
  }
}

// The longest constellation, sixteen teams of levels 26 to 36 in three races. At nine tenths of their roles' attack
// they took the fleet of two levels above their first star in no seed, and two fights in five in all.
TEST_F(ModesTest, TheZodiacsSecondConstellationIsMostlyWonByTheFleetThatReachesEachStarsLevel) {
  const ZodiacTable& zodiac = GImport<ZodiacTable>();
  int won = 0, fights = 0;
  for (int star = 1; star <= zodiac.StarNumberOf(2); ++star) {
    const BattleId battleId = zodiac.FindStar(2, star)->BattleID;
    const int level = GetTeamMembers(GetTables(), GImport<BattleTable>().GetInfo(battleId)->NPCTeam.back())
                          .begin()
                          ->second.data->Level;
    for (int seed = 1; seed <= 2; ++seed, ++fights) {
      won += Fly(fleetReaching(level),
                 {.seed = seed * 37 + star, .battleId = battleId, .configId = BattleConfigId::BATTLE_CONFIG_ZODIAC})
                 .won;
    }
  }
  EXPECT_GE(won * 10, fights * 7) << won << " of " << fights;
}

// The first race's rift, which the model player's units may enter.
TEST_F(ModesTest, AnAttemptOnTheBlackHoleRanksANewcomerAmongTheCommandersNeitherFirstNorLast) {
  server::World world(store, GetTables(), 1);
  constexpr int kRift = static_cast<int>(Race::CHAR_RACE_RURADU);
  const auto commanders =
      std::ranges::count(world.GetCrew().ByStrength(), static_cast<Race>(kRift), &server::Commander::race);
  const int rank = RiftRankFor(world, kBlackHoleOpenLevel, fleetOfLevel(kBlackHoleOpenLevel), kRift);
  EXPECT_GT(rank, commanders / 20);
  EXPECT_LT(rank, commanders * 3 / 4);
}

}  // namespace
}  // namespace tormelix::balance
