/*
 * Serves lottery requests for one player and checks both the reply and the player's save, which
 * the tests reach through references, so that they can set a balance before a draw and read what
 * is left after it. Some tests serve at a time of their choosing, to cross midnight or to put the
 * clock back. The order of requests within a test matters, because a draw leaves a record in the
 * save that decides whether the next free one is allowed.
 */
#include "content/messages/lottery.h"

#include <gmock/gmock.h>

#include "content/rules/lottery.h"
#include "content/tables/item_table.h"
#include "content/tables/lottery_table.h"
#include "server/handler_test.h"
#include "server/player/rewards.h"

namespace tormelix::server {
namespace {

using namespace msg::lottery;

class LotteryTest : public HandlerTest {
 protected:
  int64_t& gas() { return save.ResourceMap[ResourceType::mRESOURCE_TYPE_GAS]; }
  int64_t& spar() { return save.ResourceMap[ResourceType::mRESOURCE_TYPE_SPAR]; }
  bool isUnit(int typeId) const { return tables.Get<ItemTable>().Item.At(typeId).Type == ItemType::TYPE_ROLE_AUTO; }

  UserSaveData& save = player.save;
};

TEST_F(LotteryTest, ANewAccountsFirstFreeDrawsBringTheirHeroes) {
  const auto init = Serve(RequestInitData{});
  EXPECT_THAT(init.record, testing::SizeIs(3));
  EXPECT_EQ(init.special.secondary.size(), 3u);

  const int64_t gasBefore = gas();
  const auto gasDraw = Serve(DrawLottery{1, LOTTERY_MODE_FREE});
  EXPECT_TRUE(gasDraw.rewardMap.item.contains(701102));
  EXPECT_TRUE(save.Role.contains(1102));
  EXPECT_EQ(gas(), gasBefore);
  EXPECT_EQ(gasDraw.record, (LotteryRecord{1, int64_t(1.6e9)}));
  EXPECT_FALSE(gasDraw.rewardList);

  const auto sparDraw = Serve(DrawLottery{2, LOTTERY_MODE_FREE});
  EXPECT_TRUE(sparDraw.rewardMap.item.contains(701205));
  EXPECT_TRUE(save.Role.contains(1205));
  // Both lotteries add to one daily counter, so the two free draws make 2.
  EXPECT_EQ(save.DailyTaskOfType1Num.at("LotteryTimes"), 2);

  EXPECT_TRUE(IsRefused(DrawLottery{1, LOTTERY_MODE_FREE})) << "five minutes must pass";
  EXPECT_TRUE(IsRefused(DrawLottery{2, LOTTERY_MODE_FREE}));
  // The refused draws in between left the record alone: it still equals the one in the first
  // draw's reply.
  EXPECT_EQ(Serve(RequestInitData{}).record.at(1), *gasDraw.record);
}

TEST_F(LotteryTest, TenDrawsAreChargedAndListTenPrizesWithAUnit) {
  // Prizes vary from draw to draw, so the promise of a unit in every ten is tried over twenty
  // runs.
  for (int run = 0; run < 20; ++run) {
    // Exactly the price, so a balance of 0 afterwards shows the whole charge; the 89999 further
    // down is one short of it.
    gas() = 90000;
    const auto reply = Serve(DrawLottery{1, LOTTERY_MODE_TEN_TIME});
    EXPECT_EQ(gas(), 0);
    ASSERT_TRUE(reply.rewardList);
    ASSERT_EQ(reply.rewardList->size(), 10u);
    for (const TypedRewardMap& prize : *reply.rewardList) EXPECT_EQ(prize.item.size(), 1u);
    EXPECT_TRUE(
        std::ranges::any_of(*reply.rewardList, [&](const auto& prize) { return isUnit(prize.item.begin()->first); }));
    EXPECT_GE(reply.rewardMap.item.at(1002), 10) << "every draw adds an experience item";
  }
  gas() = 89999;
  EXPECT_TRUE(IsRefused(DrawLottery{1, LOTTERY_MODE_TEN_TIME}));
  EXPECT_TRUE(IsRefused(DrawLottery{3, LOTTERY_MODE_NORMAL})) << "the special draw has its own action";
  EXPECT_TRUE(IsRefused(DrawLottery{1, LotteryMode{7}}));
}

TEST_F(LotteryTest, TheFreeCountStartsOverAtMidnight) {
  int64_t now = 1.6e9;
  // Reads now by reference, so a change to that variable moves the time of the next request.
  const Clock movingClock{[&] { return static_cast<double>(now); }, [](int64_t) { return 0; }};
  const auto serve = [&](const auto& message) { return ServeAt(movingClock, message); };
  // The draws fall 0, 300, 600, 900 and 1200 seconds after the start and leave the clock at 1500.
  // The interval has passed by then, so the sixth is refused for the day's count and not for the
  // wait.
  for (int draw = 0; draw < 5; ++draw, now += 300) serve(DrawLottery{1, LOTTERY_MODE_FREE});
  EXPECT_THROW(serve(DrawLottery{1, LOTTERY_MODE_FREE}), Refusal);
  now = movingClock.DayBegin(now) + kSecondsPerDay;
  EXPECT_EQ(serve(RequestInitData{}).record.at(1).freeDrawCount, 0);
  EXPECT_NO_THROW(serve(DrawLottery{1, LOTTERY_MODE_FREE}));
}

// Put back across midnight, by an hour or by a day, the clock keeps the later day's free draws, and waits no longer
// for the next than its interval.
TEST_F(LotteryTest, AClockPutBackKeepsTheLaterDaysFreeDraws) {
  for (const int64_t jump : {int64_t{3600}, int64_t{kSecondsPerDay}}) {
    // Half an hour before a midnight. With the jump of an hour the draws begin at 00:30 of the
    // next day; with that of a day they begin at 23:30, and the fifth, 1200 seconds on, still
    // comes before midnight. The factor 8 sets the second pass a week after the first, clear of
    // its record.
    const int64_t evening = clock.DayBegin(clock.Seconds()) + (jump == kSecondsPerDay ? 8 : 1) * kSecondsPerDay - 1800;
    for (int draw = 0; draw < 5; ++draw) ServeOn(evening + jump + draw * 300, DrawLottery{1, LOTTERY_MODE_FREE});
    const LotteryRecord back = ServeOn(evening, RequestInitData{}).record.at(1);
    EXPECT_EQ(back.freeDrawCount, 5) << jump;
    EXPECT_THROW(ServeOn(evening, DrawLottery{1, LOTTERY_MODE_FREE}), Refusal) << jump;
  }
  const int64_t later = clock.DayBegin(clock.Seconds()) + 20 * kSecondsPerDay;
  ServeOn(later + kSecondsPerDay, DrawLottery{2, LOTTERY_MODE_FREE});
  const LotteryRow& row = tables.Get<LotteryTable>().Lottery.At(2);
  const LotteryRecord back = ServeOn(later, RequestInitData{}).record.at(2);
  // The recorded draw lies a whole day ahead of this time, yet the wait is one interval, not an
  // interval and a day.
  EXPECT_EQ(IsLotteryFree(row, back, later).secondsLeft, *row.FreeInterval);
}

TEST_F(LotteryTest, TheSpecialDrawNeedsItsVipLevelAndGivesFromTheShowcase) {
  // More than the price of 400, so the first refusal is due to the VIP level.
  spar() = 1000;
  EXPECT_TRUE(IsRefused(SpecialLottery{}));
  save.VipLevel = 15;
  const auto offer = Serve(RequestInitData{}).special;
  std::set<int> shown = {offer.primary};
  for (const auto& [slot, typeId] : offer.secondary) shown.insert(typeId);
  const auto reply = Serve(SpecialLottery{});
  EXPECT_EQ(spar(), 600);
  EXPECT_TRUE(
      std::ranges::any_of(reply.rewardMap.item, [&](const auto& entry) { return shown.contains(entry.first); }));
  // The 600 left would pay for another draw, so it is the lottery id that is refused.
  EXPECT_TRUE(IsRefused(SpecialLottery{.lotteryId = 1}));
}

}  // namespace
}  // namespace tormelix::server
