/*
 * Checks how TeamPlans loads stored plans, finds cells for units and reports what a team lacks.
 * The tests set up the fixture's player, then call load, which builds a TeamPlans from the tables,
 * that player, the stored plans and an optional seed. Later changes to the player are followed by
 * a new load before the next check.
 */
#include "screens/battle/setup/team_plans.h"

#include <gmock/gmock.h>

#include "content/save_data.h"
#include "content/tables/user_table.h"
#include "core/import.h"
#include "support/runtime_test.h"

namespace tormelix::TEAM_PANEL {
namespace {

using testing::ElementsAre;

constexpr int kHero = 1101, kAirHero = 1102, kSoldier = 2101, kTank = 2107, kMedic = 2110;

class TeamPlansTest : public RuntimeTest {
 protected:
  TeamPlansTest() {
    player.Level = 80;
    for (const int typeId : {kHero, kAirHero, kSoldier, kTank, kMedic}) player.Role[typeId].TypeId = typeId;
    player.StarSkillGrades = {{51001, 4}, {51002, 1}, {51007, 1}};
  }

  TeamPlans load(const BattleArrayMap& stored = {}, const BattleArray* seed = nullptr) {
    return {GetTables(), player, stored, seed};
  }

  UserSaveData player;
};

TEST_F(TeamPlansTest, UnitsFillEachColumnFromTheMiddleOutward) {
  const auto fill = [this](int typeId) {
    TeamPlans plans = load();
    std::vector<int> places;
    // Each place must be taken before the next search, or the same cell would come back and the
    // loop would not end.
    while (const auto place = plans.findFesibleGrid(Floor::FLOOR_GROUND, plans.GetRow(typeId).InitCapacity)) {
      plans.Place(*place, typeId);
      places.push_back(*place);
    }
    return places;
  };
  const std::vector<int> soldiers = fill(kSoldier);
  // Must stop the test on failure, because the next line reads six elements.
  ASSERT_EQ(soldiers.size(), 25u);
  // Cells are numbered in columns of five: 3 is the middle of the first, and 8 that of the second.
  EXPECT_THAT(std::vector(soldiers.begin(), soldiers.begin() + 6), ElementsAre(3, 4, 2, 5, 1, 8));
  EXPECT_THAT(fill(kTank), ElementsAre(2, 4, 12, 14));
  EXPECT_EQ(load().findFesibleGrid(Floor::FLOOR_AIR, {2, 3}), 27);
}

TEST_F(TeamPlansTest, CellsOpenWithThePlayersLevel) {
  player.Level = 1;
  const TeamPlans plans = load();
  EXPECT_THAT(plans.GetIndexUnlockMap(), ElementsAre(2, 3, 4, 7, 8, 9));
  // Cell 4 is open, but a unit two cells tall would also need cell 5, which is still locked.
  EXPECT_FALSE(plans.checkGridIndexValid(Cell::At(4), {1, 2}));
  EXPECT_EQ(plans.findFesibleGrid(Floor::FLOOR_AIR, {1, 1}), std::nullopt);
  EXPECT_EQ(UnlockLevelOf(GImport<UserTable>(), 28), 6);
  EXPECT_EQ(UnlockLevelOf(GImport<UserTable>(), 51), std::nullopt);
}

TEST_F(TeamPlansTest, LoadingDropsWhatThePlayerCannotFieldAndRefreshesGrades) {
  // Cells 0 and 51 lie outside the grid, 3101 is not among the player's roles, and a tank at 5
  // would run past its column's end. Skill 51009 is not owned.
  const BattleArray stored{{{0, kSoldier}, {3, kSoldier}, {4, 3101}, {5, kTank}, {51, kSoldier}},
                           {{1, {51001, 1}}, {2, {51009, 1}}, {3, {51002, 1}}}};
  const TeamPlans plans = load({{1, stored}, {9, stored}});
  EXPECT_EQ(plans.GetBattleArray(), (BattleArray{{{3, kSoldier}}, {{1, {51001, 4}}}}));
  // The kept soldier occupies 3, while dropping 3101 left 4 free.
  EXPECT_FALSE(plans.isIndexValid(3));
  EXPECT_TRUE(plans.isIndexValid(4));
}

TEST_F(TeamPlansTest, TheSeedStandsInOnlyForAnEmptyFirstPlan) {
  const BattleArray seed{{{3, kHero}}, {}}, own{{{2, kSoldier}}, {}};
  EXPECT_EQ(load({}, &seed).GetBattleArray(), seed);
  EXPECT_EQ(load({{1, own}}, &seed).GetBattleArray(), own);
}

TEST_F(TeamPlansTest, OnlyWhatThePlayerCouldHaveTakenAlongIsMissed) {
  const BattleArrayMap onFoot{{1, {{{3, kHero}}, {{1, {51001, 4}}}}}};
  TeamPlans plans = load(onFoot);
  EXPECT_TRUE(plans.LacksStarSkills());
  EXPECT_TRUE(plans.LacksAirForce());
  plans.Place(28, kMedic);
  EXPECT_FALSE(plans.LacksAirForce());

  player.StarSkillGrades = {{51001, 4}};
  // Cell 28 opens at level 6, so level 5 leaves no room for a flyer.
  player.Level = 5;
  EXPECT_FALSE(load(onFoot).LacksStarSkills());
  EXPECT_FALSE(load(onFoot).LacksAirForce()) << "no air cell is open";
  // With the air cells open again, only the missing flyers can explain the result.
  player.Level = 80;
  player.Role.erase(kAirHero);
  player.Role.erase(kMedic);
  EXPECT_FALSE(load(onFoot).LacksAirForce()) << "nothing flies";
}

}  // namespace
}  // namespace tormelix::TEAM_PANEL
