#include "content/messages/trial.h"
#include "content/rules/battle_report.h"

#include <gmock/gmock.h>

#include "server/handler_test.h"
#include "server/unbelievable_reports.h"

namespace tormelix::server {
namespace {

using namespace msg::trial;
using testing::ElementsAre;

class TrialTest : public HandlerTest {
 protected:
  TrialTest() {
    save.Level = 30;
    save.Energy = 100;
    Serve(GetTrialUserData{});
  }

  SendFightResult::Reply win(int zoneId, int difficulty, size_t dead = 0) {
    EXPECT_TRUE(Serve(SendFightStart{zoneId}).ok);
    return Serve(SendFightResult{zoneId, difficulty, true, std::vector(4 - dead, 1101), std::vector(dead, 2101)});
  }

  UserSaveData& save = player.save;
};

TEST(TrialRulesTest, ZonesOpenByTheWeekdayAndRacesAreTurnedAwayByName) {
  EXPECT_EQ(WeekdayOf({2024, 6, 12}), 3);
  EXPECT_EQ(WeekdayOf({2020, 9, 13}), 0);
  EXPECT_EQ(WeekdayOf({2000, 1, 1}), 6);
  EXPECT_THAT(OpenTrialZones({2024, 6, 12}), ElementsAre(1, 2, 5));
  EXPECT_THAT(OpenTrialZones({2024, 6, 10}), ElementsAre(1, 2, 3));
  EXPECT_THAT(OpenTrialZones({2020, 9, 13}), ElementsAre(1, 2, 3, 4, 5));

  EXPECT_EQ(RaceLimitName(RefusedRaces(TrialZoneRace(4))), "虫族");
  EXPECT_EQ(RefusedRaces(Race::CHAR_RACE_VIRA),
            (RaceButtons{{"btn_ren", Race::CHAR_RACE_RURADU}, {"btn_shen", Race::CHAR_RACE_RORAVED}}));
  EXPECT_EQ(RaceLimitName(RefusedRaces(TrialZoneRace(3))), "人族");
  EXPECT_EQ(RaceLimitName(RefusedRaces(TrialZoneRace(5))), "神族");
  EXPECT_EQ(RaceLimitName(RefusedRaces(TrialZoneRace(2))), "");
}

TEST_F(TrialTest, AStartTakesEnergyAndAWinCountsOnceWithItsStarsAndRewards) {
  // 1.6e9 is a Sunday: every zone is open.
  EXPECT_THAT(Serve(GetTrialUserData{}).openTrial, ElementsAre(1, 2, 3, 4, 5));
  const auto reply = win(3, 1, 1);
  EXPECT_EQ(save.Energy, 94);
  EXPECT_EQ(reply.finishTimes, 1);
  EXPECT_EQ(reply.assess, 2);
  EXPECT_DOUBLE_EQ(reply.fightLost, 0.25);
  EXPECT_FALSE(reply.refresh);
  EXPECT_TRUE(reply.rewardMap.item.contains(523001)) << "the difficulty's own items";
  EXPECT_EQ(reply.rewardMap.item.size(), 2u) << "and one of its pool";
  EXPECT_EQ(std::get<StarRecords::Stars>(save.PlanetArray.trial.at(3)).at(1), 2);
  EXPECT_EQ(save.DailyTaskOfType1Num.at("TrialTimes"), 1);
  EXPECT_TRUE(IsRefused(SendFightResult{3, 1, true, {1101}})) << "reported already";
  EXPECT_TRUE(Serve(SendFightStart{3}).ok);
  for (const auto& [alive, dead] : kUnbelievableReports) {
    EXPECT_EQ(RefusalOf(SendFightResult{3, 1, true, alive, dead}), kInvalidReportText) << alive.size();
  }
  win(3, 1);
  EXPECT_EQ(std::get<StarRecords::Stars>(save.PlanetArray.trial.at(3)).at(1), 3);
  EXPECT_EQ(Serve(GetTrialUserData{}).trialUserData.at(3).FinishTimes, 2);
}

TEST_F(TrialTest, TheDaysWinsAreLimitedAndLevelsGuardZonesAndDifficulties) {
  for (int run = 0; run < 3; ++run) win(1, 1);
  const auto refused = SendFightStart{1};
  EXPECT_TRUE(IsRefused(refused));
  EXPECT_TRUE(IsRefused(SendFightStart{7}));
  EXPECT_TRUE(IsRefused(SendFightStart{2}) == false);
  EXPECT_TRUE(IsRefused(SendFightResult{2, 3, true, {1101}})) << "difficulty 3 wants level 45";
  save.Level = 20;
  EXPECT_TRUE(IsRefused(SendFightStart{3}));
  save.Energy = 5;
  EXPECT_TRUE(IsRefused(SendFightStart{2}));
}

TEST_F(TrialTest, ANewDayIsToldOnceAndStartsTheCountsOver) {
  for (int run = 0; run < 3; ++run) win(1, 1);
  int64_t now = 1.6e9 + kSecondsPerDay;
  const Clock tomorrow{[&] { return static_cast<double>(now); }, [](int64_t) { return 0; }};
  const auto serve = [&](const auto& message) { return ServeAt(tomorrow, message); };
  const auto told = serve(SendFightStart{1});
  EXPECT_TRUE(told.refresh);
  EXPECT_FALSE(told.ok);
  EXPECT_THAT(*told.openTrial, ElementsAre(1, 2, 3)) << "a Monday";
  EXPECT_TRUE(serve(SendFightStart{1}).ok);
}

TEST_F(TrialTest, AWinBegunBeforeMidnightCountsForTheNewDayAndTellsOfIt) {
  for (int run = 0; run < 2; ++run) win(2, 1);
  EXPECT_TRUE(Serve(SendFightStart{2}).ok);
  const Clock tomorrow{[] { return 1.6e9 + kSecondsPerDay; }, [](int64_t) { return 0; }};
  const auto reply = ServeAt(tomorrow, SendFightResult{2, 1, true, {1101}});
  EXPECT_TRUE(reply.refresh);
  EXPECT_THAT(*reply.openTrial, ElementsAre(1, 2, 3)) << "a Monday";
  EXPECT_EQ(reply.finishTimes, 1) << "the first of the new day";
  EXPECT_FALSE(reply.rewardMap.item.empty());
}

// Put back across midnight, by an hour or by a day, the clock keeps the later day's wins.
TEST_F(TrialTest, AClockPutBackKeepsTheLaterDaysWins) {
  for (const int64_t jump : {int64_t{3600}, int64_t{kSecondsPerDay}}) {
    const int64_t sunday = clock.DayBegin(clock.Seconds()) + (jump == kSecondsPerDay ? 8 : 1) * kSecondsPerDay - 1800;
    ServeOn(sunday + jump, GetTrialUserData{});
    for (int run = 0; run < 3; ++run) {
      EXPECT_TRUE(ServeOn(sunday + jump, SendFightStart{1}).ok);
      ServeOn(sunday + jump, SendFightResult{1, 1, true, {1101, 1101, 1101, 1101}});
    }
    EXPECT_EQ(ServeOn(sunday, GetTrialUserData{}).trialUserData.at(1).FinishTimes, 3) << jump;
    EXPECT_THROW(ServeOn(sunday, SendFightStart{1}), Refusal) << jump;
  }
}

}  // namespace
}  // namespace tormelix::server
