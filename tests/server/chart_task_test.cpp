/*
 * Plays the star chart's battles for one player: starting and reporting fights, stars and nebula
 * rewards, the ace track, its bought attempts, and sweeps. A battle takes two requests, a start
 * and then a report for the same track and planet, which the helper win sends together; winUpTo
 * repeats that along the planet table to bring a track to a given point. The tests set up the
 * player by writing to `save` directly and read the results from it after each request.
 */
#include "content/messages/chart_task.h"

#include "content/messages/role.h"
#include "content/messages/skill.h"
#include "content/rules/campaign.h"
#include "content/tables/item_table.h"
#include "server/handler_test.h"
#include "server/unbelievable_reports.h"

namespace tormelix::server {
namespace {

using namespace msg::chart_task;
using enum ChartTag;

// Both helpers go through the real handlers, so progress, rewards and costs build up as they would
// in play.
class ChartTaskTest : public HandlerTest {
 protected:
  // With four warriors, of whom `dead` fall.
  SendFightResult::Reply win(ChartTag tag, int planetId, size_t dead = 0) {
    // The count is unsigned, so `dead` must not exceed 4. No losses give full stars, two dead
    // leave 2 stars and three dead leave 1.
    Serve(SendFightStart{tag, planetId});
    return Serve(SendFightResult{tag, planetId, true, std::vector(4 - dead, 1101), std::vector(dead, 2101)});
  }

  // Planets that already have stars on this track are skipped, so a later call goes on where the
  // last one ended, and a planet won with losses keeps its lower stars. Energy is refilled before
  // each win and so differs afterwards.
  void winUpTo(ChartTag tag, int lastPlanetId) {
    for (const auto& [planetId, row] : tables.Get<ChartTable>().Planet) {
      if (planetId > lastPlanetId || StarsOf(track(tag), planetId) > 0) continue;
      save.Energy = 500;
      win(tag, planetId);
    }
  }

  // Returns a copy, so it has to be called again after a request to see the change.
  ChartTagData track(ChartTag tag) const { return save.Chart()[tag]; }

  // An alias of the player's save, not a copy: what a test writes here is what the next request
  // sees.
  UserSaveData& save = player.save;
};

TEST_F(ChartTaskTest, AWinIsPaidForAndRewarded) {
  const UserSaveData before = save;
  const auto reply = win(TAG_NORMAL, 10101);

  EXPECT_EQ(reply.taskSaveData, save.Task.at("chart"));
  EXPECT_EQ(track(TAG_NORMAL).Progress, 10102);
  EXPECT_EQ(reply.grade, 2);
  EXPECT_EQ(save.Energy, before.Energy - 6 + 10) << "the level-up gives 10";
  EXPECT_EQ(save.Role.at(1101).Level, 2);
  // Level 2 takes 30 of the experience. The report names role 1101 four times, but it is paid for
  // one.
  EXPECT_EQ(save.Role.at(1101).Exp, *reply.roleExp - 30) << "once for its four cells";
  EXPECT_EQ(save.Role.at(2106), before.Role.at(2106)) << "it stayed at home";
  EXPECT_EQ(reply.rewardMap.item, (ItemCounts{{421003, 1}}));
  EXPECT_EQ(CountOf(save.Bag(), 421003), 1);
  EXPECT_GT(save.AmountOf(ResourceType::mRESOURCE_TYPE_GAS), before.AmountOf(ResourceType::mRESOURCE_TYPE_GAS));
  EXPECT_EQ(save.DailyTaskOfType1Num.at("ChartCommon"), 1);
}

TEST_F(ChartTaskTest, OnlyAStartedBattleOnAnOpenPlanetCounts) {
  // Well formed, and refused three times for want of a matching start: before any start, after the
  // battle was reported, and while another planet is being fought.
  const SendFightResult victory{TAG_NORMAL, 10101, true, {1101}};
  EXPECT_TRUE(IsRefused(victory));
  for (const SendFightStart start : {SendFightStart{TAG_NORMAL, 10102}, {TAG_NORMAL, 7}, {TAG_ACE, 10101}}) {
    EXPECT_TRUE(IsRefused(start)) << start.planetId;
  }

  const UserSaveData before = save;
  Serve(SendFightStart{TAG_NORMAL, 10101});
  // All these reports follow a single start. The defeat after the loop is still accepted, so a
  // refused report does not use the start up.
  for (const auto& [alive, dead] : kUnbelievableReports) {
    EXPECT_EQ(RefusalOf(SendFightResult{TAG_NORMAL, 10101, true, alive, dead}), kInvalidReportText) << alive.size();
  }
  EXPECT_FALSE(Serve(SendFightResult{TAG_NORMAL, 10101, false}).win);
  EXPECT_EQ(save, before) << "a defeat costs nothing";
  EXPECT_TRUE(IsRefused(victory)) << "already reported";

  winUpTo(TAG_NORMAL, 10406);
  Serve(SendFightStart{TAG_NORMAL, 10102});
  EXPECT_TRUE(IsRefused(victory)) << "another planet";
  EXPECT_TRUE(IsRefused(SendFightResult{TAG_ACE, 10102, true, {1101}})) << "another track";
  EXPECT_FALSE(IsRefused(SendFightStart{TAG_NORMAL, 20101}));
  // Planet 20101 was open a line earlier, so it is the level that closes it.
  save.Level = 9;
  EXPECT_TRUE(IsRefused(SendFightStart{TAG_NORMAL, 20101}));
  // A win on 10101 costs 6. The start already asks for the energy, although a defeat spends none.
  save.Energy = 5;
  EXPECT_TRUE(IsRefused(SendFightStart{TAG_NORMAL, 10101}));
}

TEST_F(ChartTaskTest, TheBestStarsAreKeptAndAllOfThemEarnTheNebulaReward) {
  EXPECT_EQ(win(TAG_NORMAL, 10101, 2).star, 2);
  EXPECT_EQ(win(TAG_NORMAL, 10101, 3).star, 1);
  EXPECT_EQ(StarsOf(track(TAG_NORMAL), 10101), 2);
  // Skips 10101, which has 2 stars, so nebula 101 is one star short until the next win without
  // losses.
  winUpTo(TAG_NORMAL, 10109);
  EXPECT_TRUE(IsRefused(GetNebularReward{TAG_NORMAL, 101}));

  win(TAG_NORMAL, 10101);
  EXPECT_EQ(track(TAG_NORMAL).Progress, 10201);
  EXPECT_EQ(Serve(GetNebularReward{TAG_NORMAL, 101}).reward, 5);
  EXPECT_EQ(save.TechPoint, 5);
  win(TAG_NORMAL, 10101);
  EXPECT_TRUE(IsRefused(GetNebularReward{TAG_NORMAL, 101})) << "claimed";
}

TEST_F(ChartTaskTest, FirstWinsGiveWhatTheGuideTeachesWith) {
  // With no resources left, the requests below can be paid only from what the wins give. They
  // carry no expectation of their own: a refusal would throw and fail the test.
  save.ResourceMap.clear();
  winUpTo(TAG_NORMAL, 10204);
  EXPECT_FALSE(win(TAG_NORMAL, 10103).hideTaskRewardMap);
  Serve(msg::role::Expup{2106, {{1001, 1}}});
  Serve(msg::role::Summon{2102});
  Serve(msg::skill::GainStarSkill{51012});
  Serve(msg::role::Starup{1101});

  const auto reply = win(TAG_NORMAL, 10205);
  EXPECT_TRUE(reply.rewardShow);
  // The reply shows the roles from before the gift, while the save already holds the new one.
  EXPECT_FALSE(reply.currentRoleMap->contains(2110));
  EXPECT_TRUE(save.Role.contains(2110));
}

TEST_F(ChartTaskTest, AceFollowsAChapterBehindToTheEnd) {
  winUpTo(TAG_NORMAL, 10405);
  EXPECT_EQ(track(TAG_ACE).Progress, 0);
  winUpTo(TAG_NORMAL, 10406);
  winUpTo(TAG_ACE, 10406);
  EXPECT_EQ(track(TAG_ACE).Progress, 10406) << "it waits";
  // Lifts the level limit of the later chapters. The ace track then moves on to 20101 through
  // normal wins alone.
  save.Level = 100;
  winUpTo(TAG_NORMAL, 29999);
  EXPECT_EQ(track(TAG_ACE).Progress, 20101);

  const int last = tables.Get<ChartTable>().Planet.rbegin()->first;
  // Normal goes first, since ace planets open behind it.
  for (const ChartTag tag : {TAG_NORMAL, TAG_ACE}) {
    winUpTo(tag, last);
    EXPECT_EQ(track(tag).Progress, last);
    EXPECT_EQ(track(tag).RewardMap.size(), 72u);
  }
}

TEST_F(ChartTaskTest, AceAttemptsRunOutAreBoughtAndComeBackTheNextDay) {
  winUpTo(TAG_NORMAL, 10406);
  const int64_t crystal = save.AmountOf(ResourceType::mRESOURCE_TYPE_SPAR);
  // With all three attempts left, nothing is bought: the total charge checked further down is 20,
  // for the second purchase alone.
  Serve(BuyAceTimes{10101});
  EXPECT_EQ(track(TAG_ACE).RefreshMap.at(10101), (AceAttempts{3, 0})) << "none is missing";

  for (int run = 0; run < 3; ++run) win(TAG_ACE, 10101);
  EXPECT_TRUE(IsRefused(SendFightStart{TAG_ACE, 10101}));
  Serve(BuyAceTimes{10101});
  EXPECT_EQ(save.AmountOf(ResourceType::mRESOURCE_TYPE_SPAR), crystal - 20);
  for (int run = 0; run < 3; ++run) Serve(SendMopUp{TAG_ACE, 10101});
  EXPECT_TRUE(IsRefused(SendMopUp{TAG_ACE, 10101}));
  EXPECT_TRUE(IsRefused(BuyAceTimes{10101})) << "once a day without VIP";

  // A context of its own, one day ahead. Its result is read from tomorrow.save, and the fixture's
  // own time stays put.
  Context tomorrow{.save = save,
                   .tables = tables,
                   .clock = clock,
                   .now = player.now + 86400,
                   .random = random,
                   .ledgers = player.ledgers};
  handlers.Serve(CheckAceLeftTimes{10101}, tomorrow);
  EXPECT_EQ(tomorrow.save.Chart().Ace.RefreshMap.at(10101), (AceAttempts{3, 0}));
}

// Put back across midnight, by an hour or by a day, the clock keeps the later day's attempts.
TEST_F(ChartTaskTest, AClockPutBackKeepsTheLaterDaysAceAttempts) {
  winUpTo(TAG_NORMAL, 10406);
  for (const int64_t jump : {int64_t{3600}, int64_t{kSecondsPerDay}}) {
    // 23:30, today for the jump of an hour and seven days later for the jump of a day. The second
    // round thus lies beyond the later day of the first, and its three attempts are there again.
    const int64_t evening = clock.DayBegin(clock.Seconds()) + (jump == kSecondsPerDay ? 8 : 1) * kSecondsPerDay - 1800;
    for (int run = 0; run < 3; ++run) {
      save.Energy = 500;
      ServeOn(evening + jump, SendFightStart{TAG_ACE, 10101});
      ServeOn(evening + jump, SendFightResult{TAG_ACE, 10101, true, {1101, 1101, 1101, 1101}});
    }
    ServeOn(evening, CheckAceLeftTimes{10101});
    EXPECT_EQ(track(TAG_ACE).RefreshMap.at(10101).LeftCnt, 0) << jump;
    EXPECT_THROW(ServeOn(evening, SendFightStart{TAG_ACE, 10101}), Refusal) << jump;
  }
}

TEST_F(ChartTaskTest, SweepsNeedFullStarsCardsAndForManyRunsVip) {
  win(TAG_NORMAL, 10101);
  // One warrior lost, so not full stars, and no sweep.
  win(TAG_NORMAL, 10102, 1);
  const SendMopUp tenRuns{TAG_NORMAL, 10101, 10, MOPUP_REP};
  EXPECT_TRUE(IsRefused(SendMopUp{TAG_NORMAL, 10102}));
  EXPECT_TRUE(IsRefused(tenRuns));
  save.VipLevel = 1;
  for (const int runs : {-1, 0, 11}) EXPECT_TRUE(IsRefused(SendMopUp{TAG_NORMAL, 10101, runs, MOPUP_REP})) << runs;

  save.Level = 50;
  // Ten runs at 6 each take 60 and leave 65.
  save.Energy = 125;
  const auto reply = Serve(tenRuns);
  EXPECT_EQ(save.Energy, 65);
  EXPECT_EQ(reply.userExp, 60);
  EXPECT_EQ(reply.rewardExMap.item, (ItemCounts{{1001, 1}, {1002, 1}}));
  ASSERT_EQ(reply.rewardList.size(), 10u);
  int dropped = 0;
  for (const TypedRewardMap& run : reply.rewardList) dropped += CountOf(run.item, 421003);
  // The item drops by chance, so the test asks for some but not ten. The extra 1 in the bag comes
  // from the first win.
  EXPECT_TRUE(dropped > 0 && dropped < 10) << dropped;
  EXPECT_EQ(CountOf(save.Bag(), 421003), 1 + dropped);

  Serve(tenRuns);
  // Two sweeps left 5 energy, less than a run costs; refilling it leaves the missing cards as the
  // reason for the refusal.
  save.Energy = 100;
  EXPECT_TRUE(IsRefused(SendMopUp{TAG_NORMAL, 10101})) << "no cards";
  Serve(Buy10MopUpCard{});
  EXPECT_EQ(CountOf(save.Bag(), kSweepCardItemId), 10);
  EXPECT_EQ(save.AmountOf(ResourceType::mRESOURCE_TYPE_SPAR), 290);
}

}  // namespace
}  // namespace tormelix::server
