/*
 * Plays a seven-star run through the real handlers: load the run, win a star, open its box, go on
 * to the next star, restart. Each request gets a fresh context built from the fixture's save and
 * ledgers, and Serve copies both back, which is how one request's result reaches the next.
 * RefusalOf drops its context instead, so a refusal can be probed without changing the player.
 * Time is a plain number that tests move to cross midnight.
 */
#include "content/messages/dipper.h"
#include "content/rules/battle_report.h"

#include <gmock/gmock.h>

#include "content/tables/battle_table.h"
#include "server/modules/modules.h"
#include "server/player/lifecycle.h"
#include "server/unbelievable_reports.h"
#include "server/world_test.h"

namespace tormelix::server {
namespace {

using namespace msg::dipper;

// A level-30 player of a server with its crew.
class DipperTest : public WorldTest {
 protected:
  // StartNewPlayer fills the context's own save and ledgers, so both are copied out afterwards;
  // the level is set on the copy.
  DipperTest() {
    Context context = contextOf({}, Value::Map());
    StartNewPlayer(context);
    save = context.save;
    save.Level = 30;
    ledgers = context.ledgers;
  }

  // Takes save and ledgers by value, so a handler works on copies until the caller stores them.
  Context contextOf(UserSaveData base, Value kept) {
    return {.save = std::move(base),
            .tables = *tables,
            .clock = clock,
            .random = random,
            .ledgers = std::move(kept),
            .world = world};
  }

  template <Request Message>
  typename Message::Reply Serve(const Message& message) {
    // If the handler throws, the two assignments below are skipped and the fixture keeps its
    // earlier state.
    Context context = contextOf(save, ledgers);
    auto reply = handlers.Serve(message, context);
    save = context.save;
    ledgers = context.ledgers;
    return reply;
  }

  // Gives the refusal's text, or nullopt when the request is accepted. Even an accepted request
  // leaves save and ledgers untouched; use Serve to make it count. Exceptions other than Refusal
  // pass through and fail the test.
  template <Request Message>
  std::optional<std::string> RefusalOf(const Message& message) {
    try {
      Context context = contextOf(save, ledgers);
      handlers.Serve(message, context);
      return std::nullopt;
    } catch (const Refusal& refusal) {
      return refusal.text;
    }
  }

  // Reports a fight of four troops, survivors first and then the dead: Win(1, 1) sends three of
  // 1101 and one of 2101. dead must not exceed 4, as the unsigned subtraction would wrap. The
  // parentheses matter too, since braces would make a two-element list.
  OccupyStar::Reply Win(int starId, size_t dead = 0) {
    return Serve(OccupyStar{starId, std::vector(4 - dead, 1101), std::vector(dead, 2101)});
  }

  double now = 1.7e9;  // 22:13 in UTC.
  // Reads now at each call, so a test moves time by changing that member.
  const Clock clock{[this] { return now; }, [](int64_t) { return 0; }};
  // A fixed seed, so a test's draws repeat from run to run.
  Random random{1};
  const Handlers handlers = AllHandlers();
  UserSaveData save;
  Value ledgers;
};

TEST_F(DipperTest, ARunHasThreeTroopsAStarOfRisingStrengthAroundThePlayersLevelAndKeepsThem) {
  const auto reply = Serve(RequestInitData{});
  ASSERT_TRUE(reply.ok);
  EXPECT_EQ(reply.starId, 0);
  EXPECT_FALSE(reply.openBox);
  EXPECT_EQ(reply.resetNum, 0);
  // Seven stars with three troops each.
  ASSERT_EQ(reply.enemyList.size(), 21u);
  int computers = 0;
  int64_t lastCombat = 0;
  for (const DipperEnemyData& entry : reply.enemyList) {
    EXPECT_FALSE(entry.UserInfo.Name.empty());
    EXPECT_TRUE(entry.UserInfo.Level >= 15 && entry.UserInfo.Level <= 36) << entry.UserInfo.Level;
    // Comparing the two flags for inequality demands exactly one of them.
    EXPECT_NE(entry.BattleId.has_value(), entry.TroopSaveData.has_value()) << "one form a troop";
    if (entry.BattleId) {
      ++computers;
      EXPECT_NO_THROW(tables->Get<BattleTable>().GetBattleTeamId(*entry.BattleId));
      // Computer troops carry no troop data to measure, so they stay out of the rising order;
      // equal strength is allowed among the others.
      continue;
    }
    const int64_t combat = TroopCombat(*tables, *entry.TroopSaveData);
    EXPECT_GE(combat, lastCombat) << entry.UserInfo.Name;
    lastCombat = combat;
  }
  EXPECT_EQ(computers, 3);
  // A second load must return the stored troops, not draw new ones.
  EXPECT_EQ(Serve(RequestInitData{}).enemyList, reply.enemyList);

  // One level below the fixture's 30, at which the same request was served.
  save.Level = 29;
  EXPECT_TRUE(RefusalOf(RequestInitData{}));
}

TEST_F(DipperTest, StarsAreTakenInOrderEachAfterTheBoxBeforeItWhichOpensOnceWithItsReward) {
  Serve(RequestInitData{});
  EXPECT_TRUE(RefusalOf(OccupyStar{2, {1101}, {}})) << "star 1 first";
  // Star 1 is open at this point, so the refusal has to come from the report itself, which the
  // exact text confirms.
  for (const auto& [alive, dead] : kUnbelievableReports) {
    EXPECT_EQ(RefusalOf(OccupyStar{1, alive, dead}), kInvalidReportText) << alive.size();
  }
  EXPECT_TRUE(RefusalOf(OpenBox{1})) << "nothing taken";

  const auto first = Win(1, 1);
  EXPECT_TRUE(first.ok);
  // One dead of four is a loss of 0.25 and earns two stars; the last star below, won with three
  // dead, earns one.
  EXPECT_DOUBLE_EQ(first.fightLost, 0.25);
  EXPECT_EQ(first.star, 2);
  EXPECT_EQ(save.PlanetArray.dipper.at(1), 2);
  EXPECT_EQ(save.DailyTaskOfType1Num.at("DipperWinTimes"), 1);
  EXPECT_TRUE(RefusalOf(OccupyStar{2, {1101}, {}})) << "the box of star 1 first";
  EXPECT_TRUE(RefusalOf(OpenBox{2}));

  // Read after the win, so that the difference comes from the box alone.
  const int64_t gas = save.AmountOf(ResourceType::mRESOURCE_TYPE_GAS);
  const auto box = Serve(OpenBox{1});
  ASSERT_TRUE(box.ok);
  EXPECT_EQ(box.rewardMap.resource.at(ResourceType::mRESOURCE_TYPE_GAS), 20000);
  EXPECT_FALSE(box.rewardMap.resource.contains(ResourceType::mRESOURCE_TYPE_BEIDOU)) << "star 1 has no credits";
  for (const int item : {1001, 1002, 1003}) EXPECT_TRUE(box.rewardMap.item.contains(item)) << item;
  EXPECT_GE(box.rewardMap.item.size(), 3u) << "and a draw of the box's pool";
  EXPECT_EQ(save.AmountOf(ResourceType::mRESOURCE_TYPE_GAS), gas + 20000);
  EXPECT_TRUE(RefusalOf(OpenBox{1})) << "once";

  Win(2);
  EXPECT_EQ(Serve(OpenBox{2}).rewardMap.resource.at(ResourceType::mRESOURCE_TYPE_BEIDOU), 100);
  EXPECT_EQ(save.AmountOf(ResourceType::mRESOURCE_TYPE_BEIDOU), 100);
  const auto reloaded = Serve(RequestInitData{});
  // The last star taken, with openBox telling that its box has been opened.
  EXPECT_EQ(reloaded.starId, 2);
  EXPECT_TRUE(reloaded.openBox);

  // Each box must be opened before the next star, so both calls belong in the loop; a refusal
  // would throw and end the test.
  for (int star = 3; star <= 7; ++star) {
    Win(star, 3);
    Serve(OpenBox{star});
  }
  EXPECT_TRUE(RefusalOf(OccupyStar{8, {1101}, {}}));
  EXPECT_EQ(save.PlanetArray.dipper.at(7), 1);
  EXPECT_EQ(save.DailyTaskOfType1Num.at("DipperWinTimes"), 7);
}

TEST_F(DipperTest, ARestartIsFreeOnceADayAndMoreWithVipAndStartsANewRunAgainstNewTroops) {
  const auto first = Serve(RequestInitData{});
  Win(1);
  Serve(OpenBox{1});

  const auto restarted = Serve(Restart{});
  ASSERT_TRUE(restarted.ok);
  ASSERT_TRUE(restarted.dipperData);
  EXPECT_EQ(restarted.dipperData->starId, 0);
  EXPECT_FALSE(restarted.dipperData->openBox);
  EXPECT_EQ(restarted.dipperData->resetNum, 1);
  EXPECT_EQ(restarted.dipperData->enemyList.size(), 21u);
  EXPECT_NE(restarted.dipperData->enemyList, first.enemyList);
  EXPECT_EQ(RefusalOf(Restart{}), "今日重置次数已用完！");

  // The restart made star 1 winnable again. Three dead would earn one star, but the save keeps the
  // earlier three.
  Win(1, 3);
  EXPECT_EQ(save.PlanetArray.dipper.at(1), 3) << "the best stars stay";
  // At this VIP level two restarts fit in a day: one is spent already, the next is served and the
  // third refused.
  save.VipLevel = 7;
  EXPECT_TRUE(Serve(Restart{}).ok);
  EXPECT_TRUE(RefusalOf(Restart{}));

  // Past midnight the restarts start over, the run goes on, and the next reply says so once.
  Win(1);
  now += kSecondsPerDay;
  // Star 1 was won before the day changed, so serving its box shows that the run survived
  // midnight.
  const auto told = Serve(OpenBox{1});
  EXPECT_TRUE(told.refresh);
  EXPECT_EQ(told.resetNum, 0);
  EXPECT_FALSE(Win(2).refresh);
  // Without VIP the new day's first restart is still granted, and counting starts again at 1.
  save.VipLevel = 0;
  EXPECT_EQ(Serve(Restart{}).dipperData->resetNum, 1);
}

// Put back across midnight, by an hour or by a day, the clock keeps the later day's restarts.
TEST_F(DipperTest, AClockPutBackKeepsTheLaterDaysRestarts) {
  save.VipLevel = 7;
  now += 3600;  // 23:13
  // The first jump goes from 23:13 to 0:13 the next day, the second from there to 0:13 a day
  // later.
  for (const double jump : {3600.0, double{kSecondsPerDay}}) {
    now += jump;
    // Takes the day's first restart; the loop after it spends the rest, asking RefusalOf before
    // each one so that Serve doesn't throw.
    EXPECT_TRUE(Serve(Restart{}).ok) << jump;
    while (!RefusalOf(Restart{})) Serve(Restart{});
    // In the first round no restart was made on the earlier day, so a refusal here shows that the
    // later day's count still holds.
    now -= jump;
    EXPECT_TRUE(RefusalOf(Restart{})) << jump;
    // Returns to the later day, so the next jump reaches a day with unused restarts.
    now += jump;
  }
}

}  // namespace
}  // namespace tormelix::server
