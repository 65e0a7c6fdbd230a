/*
 * Runs the daily rift challenge through the request handlers: attempts are reported, scored,
 * ranked among the commanders, reset for spar and rewarded by mail after midnight. A Player
 * carries a save and ledgers from one request to the next; Serve builds a Context from it, catches
 * it up with the clock, runs the handler and stores the result back. Refusals are probed on a
 * copy, so a probe leaves the Player as it was. The players of a test share the fixture's world,
 * and a test crosses days by changing `now`, which the clock reads.
 */
#include <gtest/gtest.h>

#include "content/messages/blackhole.h"
#include "content/tables/blackhole_table.h"
#include "server/game/world.h"
#include "server/modules/modules.h"
#include "server/player/lifecycle.h"
#include "server/world_test.h"

namespace tormelix::server {
namespace {

using namespace msg::blackhole;

// Players of one world, each kept in the store and brought up to the clock before every request, as the service does.
class BlackHoleTest : public WorldTest {
 protected:
  // The tests expect exact ranks such as 1 and 2, so each starts from an empty board record rather
  // than from whatever the store holds.
  void SetUp() override { store->SaveRecord("blackhole_board", Value::Map()); }

  // The two parts of a Context that have to outlive a request.
  struct Player {
    UserSaveData save;
    Value ledgers;
  };

  // The level and VIP level are set after StartNewPlayer, so the arguments have the last word. The
  // default of 28 is the lowest level used here whose reports are accepted; a player of 27 is
  // refused.
  Player NewPlayer(int level = 28, int vip = 0) {
    Context context{.tables = *tables, .clock = clock, .random = random, .ledgers = Value::Map(), .world = world};
    context.save.Id = store->AddPlayer("test", std::to_string(++accounts));
    StartNewPlayer(context);
    context.save.Level = level;
    context.save.VipLevel = vip;
    return {context.save, context.ledgers};
  }

  Context open(Player& player) {
    return {.save = player.save,
            .tables = *tables,
            .clock = clock,
            .random = random,
            .ledgers = player.ledgers,
            .world = world};
  }

  // CatchUp comes first, so a day that has ended is settled before the handler judges the request.
  // If the handler throws a Refusal, the assignment to player is skipped and the Player keeps its
  // state from before the request.
  template <Request Message>
  typename Message::Reply Serve(Player& player, const Message& message) {
    Context context = open(player);
    CatchUp(context);
    auto reply = handlers.Serve(message, context);
    player = {std::move(context.save), std::move(context.ledgers)};
    return reply;
  }

  // Gives the refusal's text, or nullopt if the message was accepted. Serve would write an
  // accepted request back, hence the copy; the world and the random generator are still the
  // fixture's own. Other exceptions pass through and fail the test.
  template <Request Message>
  std::optional<std::string> RefusalOf(Player& player, const Message& message) {
    try {
      Player copy = player;
      Serve(copy, message);
      return std::nullopt;
    } catch (const Refusal& refusal) {
      return refusal.text;
    }
  }

  // Flattens the boxes in the order of the save's map, so back() is the last mail of the last box;
  // the midnight test finds its prize that way.
  static std::vector<MailRecord> MailsOf(const Player& player) {
    std::vector<MailRecord> mails;
    for (const auto& [type, box] : player.save.Mail) {
      for (const auto& [id, mail] : box) mails.push_back(mail);
    }
    return mails;
  }

  // Static, because gtest builds a new fixture for each test: the count goes on, and no two
  // players of the run get the same account name.
  inline static int accounts = 0;

  double now = 1.7e9;  // A Tuesday, 22:13 in UTC.
  // The lambda reads `now` when it is called, so adding to that field moves the time for the next
  // request.
  const Clock clock{[this] { return now; }, [](int64_t) { return 0; }};
  Random random{1};
  const Handlers handlers = AllHandlers();
};

TEST_F(BlackHoleTest, TheFirstReportFixesTheRiftAndTheDayKeepsItsBestOfThreeAttempts) {
  Player player = NewPlayer();
  const GetUserData::Reply first = Serve(player, GetUserData{});
  EXPECT_FALSE(first.userData.RiftType);
  EXPECT_EQ(first.rank, 0);

  const SendRiftData::Reply strong = Serve(player, SendRiftData{2, 5, 100000});
  EXPECT_EQ(strong.score, 287) << "the score rule";
  EXPECT_EQ(strong.userData.RiftType, 2);
  EXPECT_EQ(strong.userData.Times, 1);
  EXPECT_GT(strong.rank, 0);
  // Two attempts are left, but the first report has bound the day to rift 2, so rift 1 is refused.
  EXPECT_EQ(RefusalOf(player, SendRiftData{1, 3, 10000}), "舰长，舰队已深陷虫族黑洞,今日无法逃脱！");

  // A weaker attempt counts, and leaves the record as it was.
  const SendRiftData::Reply weak = Serve(player, SendRiftData{2, 0, 10000});
  EXPECT_EQ(weak.score, 57);
  EXPECT_EQ(weak.userData, (RiftUserData{.RiftType = 2, .Times = 2, .Score = 287, .Harm = 100000, .ZhenLieNum = 5}));
  EXPECT_EQ(weak.rank, strong.rank);
  // An attempt without any harm still uses up the third and last one, which is why the next report
  // is refused.
  Serve(player, SendRiftData{2, 0, 0});
  EXPECT_EQ(RefusalOf(player, SendRiftData{2, 1, 10}), "今日挑战次数已用完！");
  EXPECT_EQ(player.save.DailyTaskOfType1Num.at("BlackHoleTimes"), 3);

  const GetUserData::Reply again = Serve(player, GetUserData{});
  EXPECT_FALSE(again.refresh);
  EXPECT_EQ(again.userData.Times, 3);
  EXPECT_EQ(again.rank, strong.rank);

  // Each report has one bad field: an unknown rift, a negative count, negative harm. A new player
  // for each rules out a bound rift or spent attempts as the reason for the refusal.
  for (const SendRiftData& bad : {SendRiftData{4, 1, 10}, SendRiftData{2, -1, 10}, SendRiftData{2, 1, -5}}) {
    Player fresh = NewPlayer();
    EXPECT_TRUE(RefusalOf(fresh, bad)) << bad.riftId << " " << bad.zhenLieNum << " " << bad.harm;
  }
  Player young = NewPlayer(27);
  EXPECT_TRUE(RefusalOf(young, SendRiftData{1, 1, 10}));
}

TEST_F(BlackHoleTest, EachRiftRanksItsPlayersAmongTheCommandersOfItsRace) {
  Player best = NewPlayer();
  Player runnerUp = NewPlayer();
  Player elsewhere = NewPlayer();
  EXPECT_EQ(Serve(best, SendRiftData{3, 9, 1000000000000}).rank, 1);
  EXPECT_EQ(Serve(runnerUp, SendRiftData{3, 9, 100000000000}).rank, 2);
  // The same harm that came second in rift 3 comes first in rift 1: the rifts are ranked
  // separately.
  EXPECT_EQ(Serve(elsewhere, SendRiftData{1, 9, 100000000000}).rank, 1);
  Player harmless = NewPlayer();
  EXPECT_EQ(Serve(harmless, SendRiftData{3, 2, 0}).rank, 0) << "no score, no rank";

  const GetRankData::Reply ranks = Serve(best, GetRankData{});
  ASSERT_EQ(ranks.rankData.size(), 3u);
  const auto& roraved = ranks.rankData.at(3);
  ASSERT_EQ(roraved.size(), 50u);
  EXPECT_EQ(roraved.at(1).Name, best.save.NickName);
  EXPECT_EQ(roraved.at(2).Name, runnerUp.save.NickName);
  EXPECT_EQ(roraved.at(1).ZhenLieNum, 9);
  // Ranks 1 and 2 belong to the two players, so the commanders start at 3. The loop stops at 49
  // because it also reads the next rank, and the list ends at 50.
  for (int rank = 3; rank < 50; ++rank) EXPECT_GE(roraved.at(rank).Score, roraved.at(rank + 1).Score) << rank;
  // Commanders fight only where their race is admitted.
  for (const auto& [rift, list] : ranks.rankData) {
    // Records are matched to commanders by name; the players' own records match none and are
    // passed over. A commander's race, as a number, has to equal the rift's id.
    for (const auto& [rank, record] : list) {
      for (const Commander& commander : world->GetCrew().ByStrength()) {
        if (commander.name == record.Name) {
          EXPECT_EQ(static_cast<int>(commander.race), rift) << record.Name;
        }
      }
    }
  }

  EXPECT_EQ(Serve(best, GetRankData{}).rankData, ranks.rankData) << "the same all day, unless a player passes";
  // A modest score stands among the commanders.
  Player modest = NewPlayer();
  EXPECT_GT(Serve(modest, SendRiftData{3, 2, 20000}).rank, 2);
}

TEST_F(BlackHoleTest, OneResetADayGivesTheAttemptsBackForSparAtTheVipLevelThatAllowsIt) {
  Player plain = NewPlayer(28, 0);
  // More than enough spar, so the VIP level alone explains the failure. It comes back as a false
  // result, not as a Refusal, and nothing is charged.
  plain.save.ResourceMap[ResourceType::mRESOURCE_TYPE_SPAR] = 1000;
  EXPECT_FALSE(Serve(plain, RefreshRiftTimes{}).refreshResult);
  EXPECT_EQ(plain.save.AmountOf(ResourceType::mRESOURCE_TYPE_SPAR), 1000);

  Player vip = NewPlayer(28, 6);
  for (int attempt = 0; attempt < 3; ++attempt) Serve(vip, SendRiftData{1, 2, 30000});
  // A reset costs 200: 199 is one short, and 450 leaves 250. That remainder would pay for a second
  // reset, so the second failure below comes from the daily limit.
  vip.save.ResourceMap[ResourceType::mRESOURCE_TYPE_SPAR] = 199;
  EXPECT_FALSE(Serve(vip, RefreshRiftTimes{}).refreshResult);
  vip.save.ResourceMap[ResourceType::mRESOURCE_TYPE_SPAR] = 450;
  const RefreshRiftTimes::Reply reset = Serve(vip, RefreshRiftTimes{});
  ASSERT_TRUE(reset.refreshResult);
  EXPECT_EQ(vip.save.AmountOf(ResourceType::mRESOURCE_TYPE_SPAR), 250);
  EXPECT_EQ(reset.userData->Times, 0);
  EXPECT_EQ(reset.userData->RiftType, 1) << "the rift stays the day's";
  EXPECT_EQ(reset.userData->Score, BhScore(2, 30000));
  EXPECT_FALSE(Serve(vip, RefreshRiftTimes{}).refreshResult) << "one a day";
  EXPECT_EQ(vip.save.AmountOf(ResourceType::mRESOURCE_TYPE_SPAR), 250);
  EXPECT_EQ(Serve(vip, SendRiftData{1, 2, 10}).userData.Times, 1);
}

TEST_F(BlackHoleTest, MidnightRewardsTheDaysRankByMailAndTheRiftStartsOver) {
  Player player = NewPlayer(28, 6);
  Serve(player, GetUserData{});
  const int rank = Serve(player, SendRiftData{2, 9, 1000000000000}).rank;
  ASSERT_EQ(rank, 1);
  Player modest = NewPlayer();
  Serve(modest, GetUserData{});
  const int modestRank = Serve(modest, SendRiftData{2, 1, 20000}).rank;
  Player idle = NewPlayer();
  Serve(idle, GetUserData{});
  const size_t mailsBefore = MailsOf(player).size();

  // From 22:13 to 22:13 the next day, so one midnight has passed for all three players.
  now += kSecondsPerDay;
  // A report of an attempt begun yesterday does not count today.
  const SendRiftData::Reply late = Serve(player, SendRiftData{2, 9, 5000});
  EXPECT_TRUE(late.refresh);
  EXPECT_EQ(late.userData, (RiftUserData{.Times = 0, .Score = 0, .Harm = 0, .ZhenLieNum = 0}));
  EXPECT_EQ(late.rank, 0);
  EXPECT_FALSE(Serve(player, GetUserData{}).refresh) << "told once";

  const std::vector<MailRecord> mails = MailsOf(player);
  ASSERT_EQ(mails.size(), mailsBefore + 1);
  const MailRecord& prize = mails.back();
  EXPECT_EQ(prize.Title, "黑洞排名奖励");
  EXPECT_NE(prize.Msg.find("虫族黑洞中位列第1名"), std::string::npos) << prize.Msg;
  // The mail is dated to the start of the new day, not to the 22:13 at which the late request
  // brought it.
  EXPECT_EQ(prize.Time, clock.DayBegin(static_cast<int64_t>(now)));
  EXPECT_EQ(prize.Resource,
            (ResourceAmounts{{ResourceType::mRESOURCE_TYPE_SPAR, 300}, {ResourceType::mRESOURCE_TYPE_HEIDONG, 800}}));
  EXPECT_EQ(prize.Item, (ItemCounts{{1005, 50}, {1014, 10}, {1002, 30}}));

  // Any request brings the day's reward; a rank between two keys takes the next key.
  Context later = open(modest);
  // CatchUp without a handler is enough to deliver the reward; the second call below must not
  // deliver it again, so the newest mail keeps its id.
  CatchUp(later);
  const MailRecord& modestPrize = later.save.Mail.begin()->second.rbegin()->second;
  const RankRewardRow* expected = tables->Get<BlackHoleTable>().RewardOfRank(modestRank);
  ASSERT_TRUE(expected) << modestRank;
  EXPECT_EQ(modestPrize.Resource.at(ResourceType::mRESOURCE_TYPE_HEIDONG),
            expected->Resource.at(ResourceType::mRESOURCE_TYPE_HEIDONG));
  CatchUp(later);
  EXPECT_EQ(later.save.Mail.begin()->second.rbegin()->second.Id, modestPrize.Id) << "once";

  Context idleLater = open(idle);
  // MailsOf takes a Player, so the context's save is wrapped in one with empty ledgers.
  const size_t idleMails = MailsOf({idleLater.save, {}}).size();
  CatchUp(idleLater);
  EXPECT_EQ(MailsOf({idleLater.save, {}}).size(), idleMails) << "no attempt, no reward";

  // The new day has its own rift, and its own reset.
  EXPECT_EQ(Serve(player, SendRiftData{1, 1, 10000}).userData.RiftType, 1);
  // Exactly the price of a reset.
  player.save.ResourceMap[ResourceType::mRESOURCE_TYPE_SPAR] = 200;
  EXPECT_TRUE(Serve(player, RefreshRiftTimes{}).refreshResult);
}

// Put back across midnight, by an hour or by a day, the clock ends no day: each day's rank is rewarded once.
TEST_F(BlackHoleTest, AClockPutBackRewardsEachDayOnce) {
  Player player = NewPlayer(28, 6);
  for (const double jump : {3600.0, double{kSecondsPerDay}}) {
    // Half an hour before midnight. With the jump of 3600 the clock goes from 23:30 to 00:30,
    // back, and to 00:30 again. The second round starts at 23:30 of the day just reached and does
    // the same with a whole day, so two days end in all.
    now = clock.DayBegin(static_cast<int64_t>(now)) + kSecondsPerDay - 1800;
    Serve(player, GetUserData{});
    Serve(player, SendRiftData{2, 9, 1000000000000});
    now += jump;
    Serve(player, GetUserData{});
    now -= jump;
    Serve(player, GetUserData{});
    // A second report on the day that was already rewarded; the next step forward must not pay for
    // it again.
    Serve(player, SendRiftData{2, 9, 1000000000000});
    now += jump;
    Serve(player, GetUserData{});
  }
  // A multiset, since a set would merge two equal prizes and hide a day paid twice. One prize is
  // expected from each round, and their texts must differ.
  std::multiset<std::string> prizes;
  for (const MailRecord& mail : MailsOf(player)) {
    if (mail.Title == "黑洞排名奖励") prizes.insert(mail.Msg);
  }
  EXPECT_EQ(prizes.size(), 2u);
  for (const std::string& prize : prizes) EXPECT_EQ(prizes.count(prize), 1u) << prize;
}

}  // namespace
}  // namespace tormelix::server
