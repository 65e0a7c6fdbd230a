/*
 * Checks when a draw is free, what it costs and whether the shipped lottery table fits its
 * rewards. The first two tests use the shipped rows 1 to 3, which differ in free count, wait and
 * discount, and rows decoded from short texts for prices that do not come out whole. The last
 * follows the table into the reward families and compares each pool's list with its weights.
 */
#include "content/rules/lottery.h"

#include <gtest/gtest.h>

#include "base/codec.h"
#include "base/json.h"
#include "content/tables/lottery_table.h"
#include "content/tables/reward_table.h"

namespace tormelix {
namespace {

class LotteryRulesTest : public testing::Test {
 protected:
  const LotteryRow& row(int lotteryId) const { return tables.Get<LotteryTable>().Lottery.At(lotteryId); }

  Tables tables;
  // A fixed time, so that the waits below are exact to the second.
  static constexpr int64_t kNow = 1'000'000;
};

TEST_F(LotteryRulesTest, ADrawIsFreeByItsCountAndItsWait) {
  struct Case {
    int lotteryId;
    LotteryRecord record;
    LotteryFreeness expected;
  };
  // Lottery 1 allows five free draws, 300 seconds apart: after 299 seconds one is left to wait,
  // and once the five are used no countdown is given. Lottery 2 waits 108000 seconds and has no
  // count, so 99 earlier draws do not matter. Lottery 3 is not free even with an empty record.
  const Case cases[] = {
      {1, {4, kNow - 300}, {.isFree = true}},
      {1, {5, kNow - 300}, {}},
      {1, {5, kNow}, {}},
      {1, {0, kNow - 299}, {.secondsLeft = 1}},
      {1, {0, 0}, {.isFree = true}},
      {2, {0, kNow - 108000}, {.isFree = true}},
      {2, {99, kNow - 107999}, {.secondsLeft = 1}},
      {3, {0, 0}, {}},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(IsLotteryFree(row(each.lotteryId), each.record, kNow), each.expected)
        << each.lotteryId << " " << each.record.freeDrawCount << " " << each.record.freeDrawTime;
  }
}

TEST_F(LotteryRulesTest, TenDrawsCostNineAndAFreeOneNothing) {
  EXPECT_EQ(GetLotteryResource(row(1), LOTTERY_MODE_NORMAL), (LotteryPrice{mRESOURCE_TYPE_GAS, 10000}));
  // Ten draws at 10000 with the discount come to 90000, the price of nine.
  EXPECT_EQ(GetLotteryResource(row(1), LOTTERY_MODE_TEN_TIME), (LotteryPrice{mRESOURCE_TYPE_GAS, 90000}));
  EXPECT_EQ(GetLotteryResource(row(2), LOTTERY_MODE_TEN_TIME), (LotteryPrice{mRESOURCE_TYPE_SPAR, 2700}));
  // A free draw still names its resource, with a price of 0.
  EXPECT_EQ(GetLotteryResource(row(2), LOTTERY_MODE_FREE), (LotteryPrice{mRESOURCE_TYPE_SPAR, 0}));
  EXPECT_EQ(GetLotteryResource(row(3), LOTTERY_MODE_NORMAL), (LotteryPrice{mRESOURCE_TYPE_SPAR, 400}));
  EXPECT_EQ(GetLotteryResource(row(3), LOTTERY_MODE_TEN_TIME).price, 4000) << "no discount";

  // A discount is read in hundredths, so that ten draws whose price comes out whole are charged that whole price;
  // a fraction left over is charged as a whole coin and shown to a tenth.
  const struct {
    std::string_view row;
    double price;
    int64_t charged;
    std::string_view shown;
  } discounted[] = {
      {R"({"Price": 10, "Discount": 0.55})", 55, 55, "55"},
      {R"({"Price": 7, "Discount": 0.55})", 38.5, 39, "38.5"},
      {R"({"Price": 300, "Discount": 0.9})", 2700, 2700, "2700"},
      {R"({"Price": 3, "Discount": 0.33})", 9.9, 10, "9.9"},
  };
  // The three results differ only when the price is not whole: 7 * 10 * 0.55 is 38.5, shown as
  // such but charged as 39. The price is compared exactly, so an error from a binary fraction
  // would fail here.
  for (const auto& [text, price, charged, shown] : discounted) {
    const LotteryPrice got = GetLotteryResource(DecodeAs<LotteryRow>(JSON::Decode(text)), LOTTERY_MODE_TEN_TIME);
    EXPECT_EQ(got.price, price) << text;
    EXPECT_EQ(got.Charged(), charged) << text << ": what a draw takes from the purse";
    EXPECT_EQ(got.Shown(), shown) << text << ": what the panel shows";
  }
  // Three decimals do not fit in hundredths, so the row is refused and not rounded.
  EXPECT_THROW(DecodeAs<LotteryRow>(JSON::Decode(R"({"Discount": 0.555})")), Error);
}

TEST_F(LotteryRulesTest, TheTableIsAsGivenAndItsPoolsWeighWhatTheyList) {
  const LotteryTable& table = tables.Get<LotteryTable>();
  EXPECT_EQ(table.SpecialLottery.size(), 27u);
  EXPECT_EQ(table.SpecialLottery.begin()->first, 20150531);
  EXPECT_EQ(table.SpecialLottery.rbegin()->first, 20150722);
  EXPECT_TRUE(table.Config.empty());
  // Without a count only the wait limits lottery 2, as the free draws above rely on.
  EXPECT_FALSE(row(2).FreeNum);
  EXPECT_FALSE(row(3).Discount);
  for (const auto& [lotteryId, each] : table.Lottery) EXPECT_TRUE(FindReward(tables, each.ExRewardId)) << lotteryId;

  for (const std::string family : {"choujiang", "beidou"}) {
    for (const auto& [member, reward] : tables.Find<RewardFamily>(family)->members) {
      // Only pools that list something have weights to compare.
      if (reward.Type != RewardKind::Pool || !reward.DesList || reward.DesList->empty()) continue;
      SCOPED_TRACE(family + "." + member);
      ASSERT_TRUE(reward.DesMap);
      EXPECT_EQ(reward.DesMap->size(), reward.DesList->size());
      // Equal sizes and a weight above 0 for each listed item mean, as long as the list repeats
      // none, that the map weighs nothing unlisted.
      for (const int item : *reward.DesList) EXPECT_GT(reward.DesMap->at(item), 0) << item;
    }
  }
}

}  // namespace
}  // namespace tormelix
