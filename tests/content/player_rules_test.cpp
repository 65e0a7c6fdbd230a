// The save record, regeneration, VIP levels, daily claims and achievements.
#include <gtest/gtest.h>

#include "base/codec.h"
#include "base/json.h"
#include "content/rules/achievement.h"
#include "content/rules/daily.h"
#include "content/rules/player_stock.h"
#include "content/tables/online_table.h"
#include "content/tables/vip_table.h"
#include "content/tables/zodiac_table.h"

namespace tormelix {
namespace {

// The fixture hands each test its own tables and a default user. The activity reference is bound
// from tables, so tables has to stay declared before it.
class PlayerRulesTest : public testing::Test {
 protected:
  // The clock is passed on as minutes since midnight, so 14:01 becomes 841. Without a time the
  // task is judged at midnight.
  DailyTaskState task(int key, int hour = 0, int minute = 0) {
    return StateOfDailyTask(activity.DailyTask.At(key), user, hour * 60 + minute);
  }
  bool judge(Judge which, int n) { return RunJudge(tables, which, user, n); }
  // The whole chart record is replaced, so tracks set by an earlier call are gone.
  void setChart(const ChartTracks& tracks) { user.Task["chart"].UserData = Encode(tracks); }

  Tables tables;
  const ActivityTable& activity = tables.Get<ActivityTable>();
  UserSaveData user;
};

TEST_F(PlayerRulesTest, ASaveSurvivesTheWire) {
  user.CurrentNewbieEvent = "";
  user.ResourceMap[mRESOURCE_TYPE_SPAR] = 5;
  user.Role[2101] = {.SId = "r1", .TypeId = 2101, .Equipment = {{3, {.TypeId = 421003, .EquipPos = 3}}}};
  user.Shop[ShopType::Dipper] = {.TypeString = ShopType::Dipper, .SellStatusList = {{1, {1, 7, true}}}};
  user.Mail[1][9] = {.Id = 9, .Item = {{1001, 2}}};
  user.YearMonthDay = {2015, 3, 5};
  user.PlanetArray.trial = {{1, 0}, {3, 0}};
  // Store turns zone 3 from a bare 0 into a map from difficulty to stars, while zone 1 keeps its
  // 0.
  user.PlanetArray.Store("trial", {.planetId = 3, .star = 3, .diffLevel = 2});
  // Planet 10205 ends up under 102, its number without the last two digits, as the expected JSON
  // shows.
  user.PlanetArray.Store("AdvancePlanetCommon", {.planetId = 10205, .star = 2});

  const Value wire = Encode(user);
  EXPECT_EQ(JSON::Encode(*wire.Find("YearMonthDay")), R"({"Year":"2015","Month":"03","Day":"05"})");
  EXPECT_EQ(JSON::Encode(*wire.Find("PlanetArray")),
            R"({"AdvancePlanetCommon":{"102":{"10205":2}},"dipper":{},"zodiac":{},"trial":{"1":0,"3":{"2":3}}})");
  // Going through text and comparing the whole record makes a field lost in either direction fail
  // here.
  EXPECT_EQ(DecodeAs<UserSaveData>(JSON::Decode(JSON::Encode(wire))), user);
}

TEST_F(PlayerRulesTest, ABadSaveLosesOnlyItsBadFields) {
  Decoder decoder("save", Decoder::Mode::Lenient);
  Decode(JSON::Decode(R"({"Level": 7.0, "Exp": "much", "Wings": 2, "ResourceMap": [30, 40], "YearMonthDay": {"Day": 9},
                          "Shop": {"../evil": {}, "Black": {"TypeString": "Black"}}})"),
         user, decoder);
  // The three problems are the text in Exp, the key Wings and the shop key with a path in it. A
  // level of 7.0, an array in place of a map and a plain number for the day are accepted.
  EXPECT_EQ(decoder.Problems().size(), 3u);
  EXPECT_EQ(user.Level, 7);
  EXPECT_EQ(user.AmountOf(mRESOURCE_TYPE_SPAR), 40);
  EXPECT_EQ(user.YearMonthDay.Day, 9);
  // One shop is dropped without taking its neighbour along.
  EXPECT_EQ(user.Shop.size(), 1u);
}

TEST(RegenerationTest, CountsWholeStepsUpToTheLimit) {
  const RegenerationRate rate{.seconds = 300, .amount = 5};
  // The 940 seconds hold three whole steps of 300, which pay 15. The counted time moves to 1900
  // and not to 1940, so the 40 seconds left over still count towards the step at 2200.
  EXPECT_EQ(Regenerate(rate, 1000, 1940).amount, 15);
  EXPECT_EQ(Regenerate(rate, 1000, 1940).time, 1900);
  EXPECT_EQ(SecondsToNextStep(rate, 1000, 1940), 260);
  // A clock put back pays nothing until it passes the time already counted, and the next step comes a step after that.
  EXPECT_EQ(Regenerate(rate, 1900, 1000).amount, 0);
  EXPECT_EQ(Regenerate(rate, 1900, 1000).time, 1900);
  // The next step is due at 1900 + 300 = 2200, which is 1200 seconds after 1000.
  EXPECT_EQ(SecondsToNextStep(rate, 1900, 1000), 1200);

  EXPECT_EQ(CappedAdd(80, 15, 100), 95);
  EXPECT_EQ(CappedAdd(95, 15, 100), 100);
  // An amount already over the limit stays as it is: it neither grows nor gets cut down to 100.
  EXPECT_EQ(CappedAdd(120, 5, 100), 120);
}

TEST_F(PlayerRulesTest, LevellingGrantsEnergyAndStopsAtTheTop) {
  const auto& levels = tables.Get<UserTable>().Level;
  // The one point above the cost of two levels has to remain as progress within level 3.
  AddPlayerExp(tables, user, levels.At(1).Exp + levels.At(2).Exp + 1);
  EXPECT_EQ(std::pair(user.Level, user.Exp), std::pair(3, int64_t{1}));
  EXPECT_EQ(user.Energy, levels.At(1).EnergyAdd + levels.At(2).EnergyAdd);
  AddPlayerExp(tables, user, 1000000000);
  // At the top level the experience fills up to that level's own amount and the rest is dropped.
  EXPECT_EQ(std::pair(user.Level, user.Exp), std::pair(100, levels.At(100).Exp));
}

TEST_F(PlayerRulesTest, VipLevelsAndTheOnlineChainEndCleanly) {
  const VipTable& vip = tables.Get<VipTable>();
  EXPECT_EQ(vip.GetAttrByVipLevel(VIP_LAYER_NUM + 1, VIPFunc::MoneyToGas), std::nullopt);
  EXPECT_EQ(vip.GetAttrDesc(0), "");
  // One short of the deposit for level 3 still gives level 2, and a deposit far beyond the table
  // gives the top level.
  EXPECT_EQ(vip.LevelForDeposit(vip.GetVipInfo(3)->RMB - 1), 2);
  EXPECT_EQ(vip.LevelForDeposit(1000000), VIP_LAYER_NUM);

  using Status = OnlineRewardStatus;
  const OnlineTable& online = tables.Get<OnlineTable>();
  EXPECT_EQ(online.GetOnlineRewardStatus(1, 299), (Status{Status::REWARD_STATUS_ONTIME, 1}));
  EXPECT_EQ(online.GetOnlineRewardStatus(1, 300).kind, Status::REWARD_STATUS_READY);
  EXPECT_EQ(online.GetOnlineRewardStatus(6, 9999).kind, Status::REWARD_STATUS_FINISH);
}

TEST_F(PlayerRulesTest, DailyTasksOpenByCountClockAndVipLevel) {
  using enum DailyTaskState;
  // The window includes both of its ends: it opens at 12:00 and still pays at 14:00. Before it the
  // task shows as not yet open, after it the task is hidden.
  EXPECT_EQ(task(13, 11, 59), NotYet);
  EXPECT_EQ(task(13, 12, 0), Claimable);
  EXPECT_EQ(task(13, 14, 0), Claimable);
  EXPECT_EQ(task(13, 14, 1), Hidden);
  EXPECT_EQ(task(2), Hidden);
  // The default user does not see task 17; it becomes claimable below, once the level and the VIP
  // level are raised.
  EXPECT_EQ(task(17), Hidden);

  // Ten counted runs are needed. With nine, this user has no claimable task at all, so the check
  // over the whole list is false.
  user.DailyTaskOfType1Num["ChartCommon"] = 9;
  EXPECT_FALSE(IsDailyTaskCanReceive(tables, user, 0));
  user.DailyTaskOfType1Num["ChartCommon"] = 10;
  EXPECT_TRUE(IsDailyTaskCanReceive(tables, user, 0));
  // The received mark uses the same key as the counter and hides the task although the count is
  // still 10.
  user.DailyTaskRewardReceive["ChartCommon"] = true;
  EXPECT_EQ(task(1), Hidden);

  user.Level = 101;
  user.VipLevel = 2;
  EXPECT_EQ(task(16), Unavailable);
  EXPECT_EQ(task(17), Claimable);
  EXPECT_EQ(DailyTaskRewardId(tables, activity.DailyTask.At(17), 2), "vip.1002");
}

TEST_F(PlayerRulesTest, EveryDateHasASignInPrize) {
  const std::pair<int, std::string> prizes[] = {
      {4, "login_1504.1004"}, {22, "login.1022"}, {29, "login_1504.1029"}, {31, "login.1031"}};
  user.YearMonthDay = {2031, 7, 12};
  for (const auto& [cell, reward] : prizes) EXPECT_EQ(SignInPrize(tables, user.YearMonthDay, cell)->RewardId, reward);
  // The same cell asks for VIP 3 in July 2031 and for VIP 0 in March 2015, so the date chooses the
  // prize along with the cell.
  EXPECT_EQ(SignInPrize(tables, user.YearMonthDay, 5)->VipLevel, 3);
  EXPECT_EQ(SignInPrize(tables, {2015, 3, 1}, 5)->VipLevel, 0);
  EXPECT_EQ(SignInPrize(tables, user.YearMonthDay, 32), nullptr);

  SetTodaySignInInfo(user);
  // Signing in twice on one day must leave a single entry for the 12th.
  SetTodaySignInInfo(user);
  EXPECT_EQ(user.SignInRecord, std::vector{12});

  user.ContinueLoginTimeRecord = {0};
  // A true entry does not mean received: with both set the answer is still false. Claiming reward
  // 1 is then enough to turn it, although the map also held an entry for 2.
  user.ContinueLoginRewardReceive = {{1, true}, {2, true}};
  EXPECT_FALSE(IsContinueLoginAllRewardReceive(user));
  SetContinueLoginRewardHasReceived(user, 1);
  EXPECT_TRUE(IsContinueLoginAllRewardReceive(user));
}

TEST_F(PlayerRulesTest, AChainMovesOnUntilItRunsOut) {
  user.Level = 100;
  user.AchievementList = FirstAchievements(tables);
  // Nothing can be claimed even at level 100, because the level chain is judged by the UserLevel
  // counter, which is not set until the next step.
  EXPECT_FALSE(IsAchievementCanReceive(tables, user));

  user.AccumulationNumbericalArray["UserLevel"] = 100;
  for (int id = 100001; id <= 100010; ++id) {
    ASSERT_TRUE(IsAchievementCanReceive(tables, user));
    getNextAchievement(tables, user, id);
    // Claiming 100001 again must not move the chain a second time, since by now its current entry
    // is a later one. The list is keyed by the id divided by 10000, here 10.
    getNextAchievement(tables, user, 100001);
    ASSERT_EQ(user.AchievementList[10], id + 1);
  }
  EXPECT_FALSE(IsAchievementCanReceive(tables, user));

  // The successor is not simply the id plus one: 150002 leads to 150004.
  getNextAchievement(tables, user, 150002);
  EXPECT_EQ(user.AchievementList[15], 150004);
}

TEST_F(PlayerRulesTest, CounterJudgesReadTheirClassesCounters) {
  for (const auto& [key, type] : activity.HonorType) {
    if (type.StorageType != HonorStorage::Counter || !type.JudgeFunc) continue;
    user.AccumulationNumbericalArray = {{type.StorageName, 100}};
    EXPECT_TRUE(judge(*type.JudgeFunc, 100)) << key;
    // A counter of 100 fails a goal of 101, except for the rank judge, where a smaller number is
    // better and rank 100 meets the goal of 101.
    EXPECT_EQ(judge(*type.JudgeFunc, 101), type.JudgeFunc == Judge::checkGetTiantiRank) << key;
    user.AccumulationNumbericalArray.clear();
    // A missing counter fails the rank judge too. Read as a plain 0 it would pass as better than
    // rank 100.
    EXPECT_FALSE(judge(*type.JudgeFunc, 100)) << key;
  }
}

TEST_F(PlayerRulesTest, CampaignJudgesCountPassedNebulae) {
  using enum Judge;
  setChart({.Normal = {.Progress = 10109}});
  EXPECT_FALSE(judge(checkAdvancePlanetCommon, 110001));
  setChart({.Normal = {.Progress = 100201, .AssessMap = {{10101, 3}, {100101, 2}}}});
  // The same progress meets goal 110037 and misses 110038, which fixes the count of passed nebulae
  // from both sides.
  EXPECT_TRUE(judge(checkAdvancePlanetCommon, 110037));
  EXPECT_FALSE(judge(checkAdvancePlanetCommon, 110038));
  EXPECT_FALSE(judge(checkThreeStarCommon, 130001));
  EXPECT_FALSE(judge(checkAdvancePlanetElit, 120001));
  // The judges named Elit read the Ace track, so this call fills only that one.
  setChart({.Ace = {.Progress = 10201, .AssessMap = {{10101, 3}}}});
  EXPECT_TRUE(judge(checkThreeStarElit, 140001));
}

TEST_F(PlayerRulesTest, ModeJudgesNeedEveryResult) {
  using enum Judge;
  StarRecords& stars = user.PlanetArray;
  // As many stars as the zodiac table gives the first constellation.
  const int starNumber = tables.Get<ZodiacTable>().StarNumberOf(1);
  // The last star is left out, and high results on the others must not make up for it.
  for (int star = 1; star < starNumber; ++star) stars.Store("zodiac", {.planetId = star, .star = 9, .consName = 1});
  EXPECT_FALSE(judge(checkBloodZodiac, 250001));
  // The weakest result decides: a single 8 among nines is enough for the first judge and too
  // little for the second.
  stars.Store("zodiac", {.planetId = starNumber, .star = 8, .consName = 1});
  EXPECT_TRUE(judge(checkBloodZodiac, 250001));
  EXPECT_FALSE(judge(checkGoldZodiac, 260001));

  for (int planet = 1; planet <= 7; ++planet) {
    // The judge has to stay false before each of the seven results is stored, so six planets with
    // two stars are not enough.
    EXPECT_FALSE(judge(checkDiperMars, 270002));
    stars.Store("dipper", {.planetId = planet, .star = 2});
  }
  EXPECT_TRUE(judge(checkDiperMars, 270002));
  EXPECT_FALSE(judge(checkDiperMars, 270003));

  // A bare 0 marks zone 5 without a result, and it must not count as one when the loop reaches
  // that zone.
  stars.trial[5] = 0;
  for (int zone = 1; zone <= 5; ++zone) {
    EXPECT_FALSE(judge(checkStarRefine, 320002));
    stars.Store("trial", {.planetId = zone, .star = 3, .diffLevel = 2});
  }
  EXPECT_TRUE(judge(checkStarRefine, 320002));
  // Results at difficulty 2 do not count for the goal at difficulty 1.
  EXPECT_FALSE(judge(checkStarRefine, 320001));
}

}  // namespace
}  // namespace tormelix
