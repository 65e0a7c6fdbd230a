/*
 * Checks the zodiac mode by sending its requests through the handlers and comparing the replies
 * with the player's save. A test makes players who have logged in, lets them win stars in order
 * with made-up fight reports, and moves `now` by hand to reach another day or week. The world and
 * its store are shared by the whole suite, while the clock and the random numbers begin afresh
 * with each test. Requests served with `Serve` are expected to pass, since a refusal would throw;
 * expected refusals go through `RefusalOf`.
 */
#include <gtest/gtest.h>

#include "content/messages/rankings.h"
#include "content/messages/shop.h"
#include "content/messages/zodiac.h"
#include "content/rules/achievement.h"
#include "content/rules/battle_report.h"
#include "content/rules/open_levels.h"
#include "content/rules/zodiac.h"
#include "content/tables/item_table.h"
#include "content/tables/sell_table.h"
#include "server/unbelievable_reports.h"
#include "server/world_test.h"

namespace tormelix::server {
namespace {

using namespace msg::zodiac;

// In seconds, 604800. Adding it to the clock lands on the same weekday and hour, with exactly one
// Monday midnight crossed.
constexpr int64_t kWeek = 7 * 24 * 3600;

// Hides the base class's `NewPlayer` with one that also logs the player in.
class ZodiacTest : public PlayersTest {
 protected:
  // The store outlives a test but the clock goes back to its Tuesday, so standings left by an
  // earlier test could belong to a later week than the one now played.
  void SetUp() override { store->SaveRecord("zodiac_standings", Value::Map()); }

  // Logged in, so that the zodiac's goods are in stock.
  Player NewPlayer(std::optional<int> level = {}) {
    // Without a level given, the player is just old enough for the zodiac by the table, so a
    // changed opening level needs no change here.
    Player player = PlayersTest::NewPlayer(level.value_or(OPEN_LEVELS::Of(*tables, OPEN_LEVELS::kZodiac)));
    // `OnLogin` is called directly, not through `Serve`, so its changes to the context have to be
    // moved back into the player and saved by hand.
    Context context = ContextOf(player);
    OnLogin(context);
    player = {std::move(context.save), std::move(context.ledgers)};
    Save(player);
    return player;
  }

  // A win that lost `dead` of ten warriors.
  static FightReport Win(int dead = 0) {
    // Parentheses give a count and a value: `Win(3)` holds seven living and three dead. Braces
    // would make a list of two numbers instead.
    return {.Win = true, .AliveList = std::vector<int>(10 - dead, 2101), .DeadList = std::vector<int>(dead, 2101)};
  }

  // Stars have to be fought in order from the player's present progress; otherwise the request is
  // refused and the `Refusal` ends the test.
  SetZodiacUserData::Reply Fight(Player& player, int constellation, int index, int dead = 0) {
    return Serve(player, SetZodiacUserData{constellation, index, Win(dead)});
  }

  int StarNumber(int constellation) const { return tables->Get<ZodiacTable>().StarNumberOf(constellation); }
};

// Follows one player through the whole first constellation, so the steps build on one another and
// their order matters.
TEST_F(ZodiacTest, StarsAreWonInOrderAndTheLastOneOpensTheNextConstellationAndItsGoods) {
  Player player = NewPlayer();
  ASSERT_TRUE(player.save.Shop.contains(ShopType::Zodiac)) << "the goods come at login";
  EXPECT_EQ(RefusalOf(player, GetZodiacPanelUserData{}), std::nullopt);
  // Level 24 is below the opening level, so the login stocks no goods and the panel is refused.
  Player young = NewPlayer(24);
  EXPECT_TRUE(RefusalOf(young, GetZodiacPanelUserData{}));
  EXPECT_FALSE(young.save.Shop.contains(ShopType::Zodiac));

  const auto panel = Serve(player, GetZodiacPanelUserData{});
  EXPECT_FALSE(panel.refresh);
  // The three numbers are the constellation, the last star won in it and the resets used: {1, 1,
  // 0} after the first win, {2, 0, 0} once the constellation is cleared, {1, 0, 1} after a reset.
  EXPECT_EQ(panel.zodiacPanel, (ZodiacPanel{1, 0, 0}));
  EXPECT_EQ(panel.zodiacCoin, 0);
  EXPECT_EQ(RefusalOf(player, GetConstellationUserData{2}), "您还不能挑战这个星座！");
  const auto first = Serve(player, GetConstellationUserData{1});
  ASSERT_TRUE(first.constellation);
  EXPECT_EQ(first.constellation->present_progress, (Position{1, 0}));
  EXPECT_FALSE(first.constellation->history_score);
  EXPECT_FALSE(first.constellation->buffMap);

  // All these refusals come before the first win. A refused request leaves the player unchanged,
  // so star 1 is still the next one below.
  EXPECT_EQ(RefusalOf(player, SetZodiacUserData{1, 2, Win()}), "没有这颗星") << "out of order";
  EXPECT_EQ(RefusalOf(player, SetZodiacUserData{1, 1, FightReport{.Win = false}}), "没有这场胜利");
  for (const auto& [alive, dead] : kUnbelievableReports) {
    EXPECT_EQ(
        RefusalOf(player, SetZodiacUserData{1, 1, FightReport{.Win = true, .AliveList = alive, .DeadList = dead}}),
        kInvalidReportText)
        << alive.size();
  }
  // A request without a report asks to skip the star, which takes a best score of nine on it; this
  // player has no score yet.
  EXPECT_EQ(RefusalOf(player, SetZodiacUserData{1, 1, std::nullopt}), "尚未达到9星评分，您还不能跳过本关卡！");

  const auto won = Fight(player, 1, 1);
  EXPECT_EQ(won.assess, 9);
  EXPECT_EQ(won.fightLost, 0);
  EXPECT_EQ(won.zodiacPanel, (ZodiacPanel{1, 1, 0}));
  EXPECT_GT(won.rewardMap.AmountOf(ResourceType::mRESOURCE_TYPE_XINGSHI), 0);
  EXPECT_EQ(won.zodiacCoin, player.save.AmountOf(ResourceType::mRESOURCE_TYPE_XINGSHI));
  EXPECT_EQ(won.constellation->history_score->at(1).bestScore, 9);
  EXPECT_FALSE(won.data);
  // A star's number is its constellation times 100 plus its index, so star 1 of constellation 1 is
  // 101.
  EXPECT_EQ(player.save.PlanetArray.zodiac.at(1).at(101), 9) << "the star records hold the score";
  EXPECT_EQ(player.save.DailyTaskOfType1Num.at("ZodiacWinTimes"), 1);

  const auto hurt = Fight(player, 1, 2, 5);
  // Five of ten warriors fell, so the loss is 5 / 10 = 0.5, the same half that the rule gets as 1
  // and 2.
  EXPECT_DOUBLE_EQ(*hurt.fightLost, 0.5);
  EXPECT_EQ(hurt.assess, ZODIAC_RULES::AssessForLosses(1, 2));
  for (int index = 3; index < StarNumber(1); ++index) Fight(player, 1, index);
  // A copy, because the save is replaced by the next request and the old goods are still needed
  // for the comparison.
  const ShopSaveData before = player.save.Shop.at(ShopType::Zodiac);
  // Time passes only when the test moves it. Without this minute the new goods could bear the same
  // `RefreshTime` as those from the login.
  now += 60;
  const auto last = Fight(player, 1, StarNumber(1));
  EXPECT_EQ(last.zodiacPanel, (ZodiacPanel{2, 0, 0}));
  ASSERT_TRUE(last.constellation);
  EXPECT_EQ(last.constellation->present_progress, (Position{2, 0})) << "the next constellation's";
  EXPECT_FALSE(last.constellation->history_score);
  ASSERT_TRUE(last.data) << "the goods after a constellation";
  EXPECT_EQ(*last.data, player.save.Shop.at(ShopType::Zodiac));
  EXPECT_NE(last.data->RefreshTime, before.RefreshTime);
  EXPECT_GT(last.rewardMap.item.size(), 0u);
  EXPECT_TRUE(Serve(player, GetConstellationUserData{2}).constellation);
}

// The judges count a constellation's stars by the table.
TEST_F(ZodiacTest, AClearedConstellationCompletesItsAchievement) {
  Player player = NewPlayer();
  // Stops one star short, to show that the achievement waits for the last one.
  for (int index = 1; index < StarNumber(1); ++index) Fight(player, 1, index);
  EXPECT_FALSE(IsAchievementComplete(*tables, player.save, 250001));
  Fight(player, 1, StarNumber(1));
  EXPECT_TRUE(IsAchievementComplete(*tables, player.save, 250001));
  EXPECT_TRUE(IsAchievementComplete(*tables, player.save, 260001)) << "nine on every star";
}

// Follows a purchase from the shop slot to its goods row, from there to the item, and to the
// item's `Effect`, which is the buff the climb should list.
TEST_F(ZodiacTest, ABoughtGoodIsABuffOfTheClimbAndNoItem) {
  Player player = NewPlayer();
  player.save.ResourceMap[ResourceType::mRESOURCE_TYPE_XINGSHI] = 500;
  // `shop`, `index` and `slot` refer into the save, which `Serve` replaces, so they are read only
  // up to the purchase. `goods` lies in the tables and can be used afterwards.
  const ShopSaveData& shop = player.save.Shop.at(ShopType::Zodiac);
  const auto& [index, slot] = *shop.SellStatusList.begin();
  const GoodsRow& goods = tables->Get<SellTable>().Zodiac.At(slot.infoIndex);
  const ItemCounts bag = player.save.Bag();

  Serve(player, msg::shop::Buy{ShopType::Zodiac, index});
  EXPECT_EQ(player.save.Bag(), bag);
  EXPECT_EQ(player.save.AmountOf(ResourceType::mRESOURCE_TYPE_XINGSHI), 500 - goods.Value);
  const auto constellation = Serve(player, GetConstellationUserData{1}).constellation;
  ASSERT_TRUE(constellation && constellation->buffMap);
  const int effect = *tables->Get<ItemTable>().Item.At(goods.ItemType).Effect;
  EXPECT_EQ(*constellation->buffMap, std::vector<int>{effect});
  EXPECT_TRUE(tables->Get<ZodiacTable>().Trade.contains(effect));
}

// Star 1 is won with nine and star 2 with three of ten lost, which scores less, so that after the
// week turns one can be skipped and the other cannot.
TEST_F(ZodiacTest, MondayStartsTheClimbOverAndAMasteredStarIsSkipped) {
  Player player = NewPlayer();
  player.save.ResourceMap[ResourceType::mRESOURCE_TYPE_XINGSHI] = 500;
  Serve(player, msg::shop::Buy{ShopType::Zodiac, player.save.Shop.at(ShopType::Zodiac).SellStatusList.begin()->first});
  Fight(player, 1, 1);
  Fight(player, 1, 2, 3);
  Fight(player, 1, 3);

  now += kWeek;
  // The first request of the new week is answered with the notice and the emptied panel in place
  // of the constellation; the next one gets the constellation.
  const auto turned = Serve(player, GetConstellationUserData{1});
  EXPECT_TRUE(turned.refresh);
  EXPECT_FALSE(turned.constellation);
  EXPECT_EQ(turned.zodiacPanel, (ZodiacPanel{1, 0, 0}));
  EXPECT_FALSE(Serve(player, GetConstellationUserData{1}).refresh) << "told once";

  const auto again = Serve(player, GetConstellationUserData{1}).constellation;
  EXPECT_FALSE(again->buffMap) << "the buffs went with the climb";
  EXPECT_EQ(again->history_score->at(1).bestScore, 9) << "the best scores stay";
  const auto skipped = Serve(player, SetZodiacUserData{1, 1, std::nullopt});
  EXPECT_EQ(skipped.assess, 9);
  // Accepts a loss that is absent as well as one of zero.
  EXPECT_FALSE(skipped.fightLost.value_or(0));
  EXPECT_GT(skipped.rewardMap.AmountOf(ResourceType::mRESOURCE_TYPE_XINGSHI), 0) << "paid as a win";
  EXPECT_EQ(RefusalOf(player, SetZodiacUserData{1, 2, std::nullopt}), "尚未达到9星评分，您还不能跳过本关卡！");
}

// Put back across Monday's midnight, by an hour or by a day, the clock keeps the later week's climb.
TEST_F(ZodiacTest, AClockPutBackKeepsTheLaterWeeksClimb) {
  Player player = NewPlayer();
  const double sunday = clock.DayBegin(static_cast<int64_t>(now)) + 6 * 24 * 3600 - 1800;  // 23:30
  for (const double jump : {3600.0, double{24 * 3600}}) {
    // The second round starts a week later, so that it crosses a Monday midnight the player has
    // not passed yet.
    now = sunday + (jump == 3600 ? 0 : kWeek);
    now += jump;
    // Takes the notice of the new week, which comes once, so that a `refresh` after the clock goes
    // back could only come from that step.
    Serve(player, GetConstellationUserData{1});
    Fight(player, 1, 1);
    const ZodiacPanel climbed = Serve(player, GetConstellationUserData{1}).zodiacPanel;
    now -= jump;
    const auto back = Serve(player, GetConstellationUserData{1});
    EXPECT_FALSE(back.refresh) << jump;
    EXPECT_EQ(back.zodiacPanel, climbed) << jump;
  }
}

// Put back across Monday's midnight, by an hour or by a day, the clock leaves the later week's standings and the week
// before's history as they stand, and goes on adding to them.
TEST_F(ZodiacTest, AClockPutBackKeepsTheLaterWeeksStandings) {
  const double sunday = clock.DayBegin(static_cast<int64_t>(now)) + 6 * 24 * 3600 - 1800;  // 23:30
  for (const double jump : {3600.0, double{24 * 3600}}) {
    // Sunday 22:30, a week further on in the second round. The star won here is to become the
    // history, 101.
    now = sunday + (jump == 3600 ? kWeek : 2 * kWeek) - 3600;
    Player player = NewPlayer();
    Fight(player, 1, 1);
    now += 3600 + jump;
    Serve(player, GetConstellationUserData{1});  // Told of the new week.
    Fight(player, 1, 1);
    now -= jump;
    // At Sunday 23:30 again, yet star 2 follows the star won on Monday. It has to raise the later
    // week to 102 and leave the history at 101.
    Fight(player, 1, 2);
    const GetRankData::Reply back = Serve(player, GetRankData{});
    ASSERT_TRUE(back.userRankPresent) << jump;
    EXPECT_EQ(back.userRankPresent->Progress, 102) << jump;
    now += jump + 60;
    const GetRankData::Reply later = Serve(player, GetRankData{});
    ASSERT_TRUE(later.userRankPresent) << jump;
    EXPECT_EQ(later.userRankPresent->Progress, 102) << jump;
    ASSERT_TRUE(later.userRankHistory) << jump;
    EXPECT_EQ(later.userRankHistory->Progress, 101) << jump;
  }
}

// The privilege is checked by a refusal, but too little crystal or no reset left gives an ordinary
// reply with `refreshResult` false and the panel unchanged.
TEST_F(ZodiacTest, AResetNeedsTheVipPrivilegeCrystalAndAResetLeft) {
  Player player = NewPlayer();
  Fight(player, 1, 1);
  EXPECT_EQ(RefusalOf(player, RefreshZodiacProgress{}), "VIP等级不足");

  player.save.VipLevel = 4;
  player.save.ResourceMap[ResourceType::mRESOURCE_TYPE_SPAR] = 10;
  const auto poor = Serve(player, RefreshZodiacProgress{});
  EXPECT_FALSE(poor.refreshResult);
  EXPECT_EQ(poor.zodiacPanel, (ZodiacPanel{1, 1, 0}));

  player.save.ResourceMap[ResourceType::mRESOURCE_TYPE_SPAR] = 1000;
  const auto reset = Serve(player, RefreshZodiacProgress{});
  EXPECT_TRUE(reset.refreshResult);
  EXPECT_EQ(reset.zodiacPanel, (ZodiacPanel{1, 0, 1}));
  EXPECT_EQ(player.save.AmountOf(ResourceType::mRESOURCE_TYPE_SPAR),
            1000 - tables->Get<ZodiacTable>().GetRefreshCost());
  EXPECT_FALSE(Serve(player, RefreshZodiacProgress{}).refreshResult) << "one a week";
  EXPECT_EQ(Serve(player, GetZodiacPanelUserData{}).zodiacPanel, (ZodiacPanel{1, 0, 1}));
}

TEST_F(ZodiacTest, TheStandingsRankPlayersAmongTheClimbingCrew) {
  Player first = NewPlayer();
  Player second = NewPlayer();
  now += 3 * 24 * 3600;  // Friday: the crew has climbed a while.
  // Three stars without losses give progress 103 and score 3 * 9 = 27; the second player stays at
  // 101 and so ranks lower.
  for (int index = 1; index <= 3; ++index) Fight(first, 1, index);
  Fight(second, 1, 1);

  const GetRankData::Reply ranks = Serve(first, GetRankData{});
  ASSERT_EQ(ranks.topFiftyPresent.size(), 50u);
  std::vector<ZODIAC_RULES::Standing> listed;
  for (const auto& [id, record] : ranks.topFiftyPresent) {
    EXPECT_TRUE(tables->Get<ZodiacTable>().Stars.contains(*record.Progress)) << id;
    listed.push_back({*record.Progress, *record.Score, *record.FinishTime, id});
  }
  ASSERT_TRUE(ranks.userRankPresent);
  EXPECT_EQ(ranks.userRankPresent->Progress, 103);
  EXPECT_EQ(ranks.userRankPresent->Score, 27);
  const int firstRank = *ranks.userRankPresent->Rank;
  EXPECT_LT(firstRank, *Serve(second, GetRankData{}).userRankPresent->Rank);
  // Nobody in the list ranks below the player unless the player is in it.
  std::ranges::sort(listed, ZODIAC_RULES::RanksAbove);
  // Sorting put the best first, so `back()` is the lowest of the fifty. If the player is not among
  // them, even that one must rank above the player's own standing, whose finish time is `now`
  // because the clock stood still.
  if (firstRank > 50) {
    EXPECT_TRUE(ZODIAC_RULES::RanksAbove(listed.back(), {103, 27, static_cast<int64_t>(now), first.save.Id}));
  }
  EXPECT_TRUE(ranks.topFiftyHistory.empty() || ranks.topFiftyHistory.begin()->first == 1);

  // Next week the week's standings are history, and the present starts over.
  now += kWeek;
  // The first player has not fought in the new week, so only the history has a rank for them.
  const GetRankData::Reply later = Serve(first, GetRankData{});
  ASSERT_TRUE(later.userRankHistory);
  EXPECT_EQ(later.userRankHistory->Progress, 103);
  EXPECT_FALSE(later.userRankPresent);
  ASSERT_EQ(later.topFiftyHistory.size(), 50u);
  EXPECT_EQ(later.topFiftyHistory.begin()->second.Rank, 1);
}

}  // namespace
}  // namespace tormelix::server
