#include <gtest/gtest.h>

#include "content/messages/tian_ti.h"
#include "content/rules/ladder.h"
#include "content/tables/user_table.h"
#include "server/ladder/ladder.h"
#include "server/modules/modules.h"
#include "server/player/lifecycle.h"
#include "server/player/rewards.h"
#include "server/world_test.h"

namespace tormelix::server {
namespace {

using namespace msg::tian_ti;

// Players on one shared ladder.
class LadderTest : public PlayersTest {
 protected:
  void SetUp() override { store->SaveRecord(LadderRecord::kName, Value::Map()); }

  Player NewPlayer(int level = 10) { return PlayersTest::NewPlayer(level); }

  // A formation of the starting fleet.
  static BattleArray Formation() { return {.RoleIdMap = {{3, 1101}, {2, 2101}, {4, 2101}}}; }
};

TEST_F(LadderTest, ANewcomerTakesTheFirstFreeRankAndSeesTheRanksAroundIt) {
  Player player = NewPlayer();
  const RequestRankInfo::Reply reply = Serve(player, RequestRankInfo{});
  ASSERT_TRUE(reply.ok);
  EXPECT_EQ(reply.SelfRank, kCrewSize + 1);
  ASSERT_EQ(reply.RankInfoMap.size(), size_t{LADDER::kPlanetCount});
  EXPECT_EQ(reply.RankInfoMap.begin()->first, kCrewSize + 1 - LADDER::kOwnPlanetIndex + 1);
  EXPECT_EQ(reply.RankInfoMap.at(kCrewSize + 1).Name, player.save.NickName);
  EXPECT_EQ(reply.fightTimes, 0);
  EXPECT_EQ(reply.countdown, 0);
  for (const auto& [rank, entry] : reply.RankInfoMap) EXPECT_FALSE(entry.Name.empty()) << rank;

  // The next one comes after it; the top list is the crew's strongest.
  Player second = NewPlayer();
  EXPECT_EQ(Serve(second, RequestRankInfo{}).SelfRank, kCrewSize + 2);
  const RankMap top = Serve(second, RequestTopRankInfo{}).RankInfoMap;
  ASSERT_EQ(top.size(), size_t{LADDER::kPlanetCount});
  EXPECT_EQ(top.at(1).Name, world->GetCrew().ByStrength().front().name);

  Player young = NewPlayer(9);
  EXPECT_FALSE(Serve(young, RequestRankInfo{}).ok);
  EXPECT_FALSE(Serve(player, RequestRankInfoN{0}).ok);
  // Beyond the crew and the players, a computer troop holds the rank.
  const RequestRankInfoN::Reply far = Serve(player, RequestRankInfoN{5000});
  EXPECT_TRUE(far.ok && far.BattleId && !far.TroopSaveData);
  const RequestRankInfoN::Reply near = Serve(player, RequestRankInfoN{2990});
  ASSERT_TRUE(near.TroopSaveData);
  EXPECT_GT(near.UserInfo->Combat, 0);
}

TEST_F(LadderTest, AChallengeWonSwapsTheRanksAndStartsTheCooldown) {
  Player player = NewPlayer();
  Serve(player, RequestRankInfo{});
  const int64_t rival = world->Load<LadderRecord>().Holders.at(2990);

  EXPECT_EQ(RefusalOf(player, RequestFightWithRankN{3005, Formation(), {}}), "您不能挑战排名低于您的舰队。");
  EXPECT_EQ(RefusalOf(player, RequestFightWithRankN{2990, {.RoleIdMap = {{3, 1102}}}, {}}), "还没有这个兵种");
  const RequestFightWithRankN::Reply fight = Serve(player, RequestFightWithRankN{2990, Formation(), {}});
  ASSERT_TRUE(fight.ok && fight.TroopSaveData);
  EXPECT_EQ(RefusalOf(player, RequestFightWithRankN{2980, Formation(), {}}), "挑战冷却中，请稍后再来！");

  const SendFightResult::Reply result = Serve(player, SendFightResult{fight.BattleDId, true});
  EXPECT_TRUE(result.Win);
  EXPECT_EQ(result.OldRank, kCrewSize + 1);
  EXPECT_EQ(result.SelfRank, 2990);
  EXPECT_EQ(result.fightTimes, 1);
  EXPECT_EQ(result.countdown, LADDER::kCooldownSeconds);
  EXPECT_EQ(world->Load<LadderRecord>().Holders.at(kCrewSize + 1), rival);
  EXPECT_TRUE(RefusalOf(player, SendFightResult{fight.BattleDId, true})) << "reported once only";
  EXPECT_EQ(player.save.DailyTaskOfType1Num.at("TiantiWin"), 1);
  EXPECT_EQ(player.save.AccumulationNumbericalArray.at("GetTiantiRank"), 2990);

  const std::vector<BattleRecord> records = Serve(player, RequestRecord{}).RecordList;
  ASSERT_EQ(records.size(), 1u);
  EXPECT_FALSE(records[0].IsAttacker);
  EXPECT_EQ(records[0].LevelUp, kCrewSize + 1 - 2990);

  // After the cooldown, a loss changes no rank.
  now += LADDER::kCooldownSeconds;
  const RequestFightWithRankN::Reply again = Serve(player, RequestFightWithRankN{2980, Formation(), {}});
  EXPECT_EQ(Serve(player, SendFightResult{again.BattleDId, false}).SelfRank, 2990);
}

TEST_F(LadderTest, ChallengesAndTheCooldownAreBoughtByVipAndCrystal) {
  Player player = NewPlayer();
  Serve(player, RequestRankInfo{});
  for (int fight = 0; fight < LADDER::kFightTimes; ++fight) {
    const auto reply = Serve(player, RequestFightWithRankN{2999 - fight, Formation(), {}});
    Serve(player, SendFightResult{reply.BattleDId, false});
    now += LADDER::kCooldownSeconds;
  }
  EXPECT_EQ(RefusalOf(player, RequestFightWithRankN{2990, Formation(), {}}), "挑战次数已用完！");
  EXPECT_TRUE(Serve(player, ResetCountdown{}).refreshResult) << "an expired cooldown clears free";
  EXPECT_EQ(RefusalOf(player, BuyFightTimes{}), "今日天梯购买次数已用完！") << "VIP 0";

  player.save.VipLevel = 3;
  player.save.ResourceMap[ResourceType::mRESOURCE_TYPE_SPAR] = 10;
  EXPECT_FALSE(Serve(player, BuyFightTimes{}).refreshResult);
  EXPECT_EQ(player.save.AmountOf(ResourceType::mRESOURCE_TYPE_SPAR), 10);
  player.save.ResourceMap[ResourceType::mRESOURCE_TYPE_SPAR] = 1000;
  EXPECT_TRUE(Serve(player, BuyFightTimes{}).refreshResult);
  const int price = tables->Get<UserTable>().BuyTianTiTimes.At(1).Cash;
  EXPECT_EQ(player.save.AmountOf(ResourceType::mRESOURCE_TYPE_SPAR), 1000 - price);
  const RequestRankInfo::Reply info = Serve(player, RequestRankInfo{});
  EXPECT_EQ(info.fightTimes, 0);
  EXPECT_EQ(info.resetTimes, 1);

  const auto fight = Serve(player, RequestFightWithRankN{2990, Formation(), {}});
  Serve(player, SendFightResult{fight.BattleDId, false});
  EXPECT_TRUE(Serve(player, ResetCountdown{}).refreshResult);
  EXPECT_EQ(player.save.AmountOf(ResourceType::mRESOURCE_TYPE_SPAR),
            1000 - price - tables->Get<TianTiTable>().ClearCooldownCost());
  EXPECT_EQ(Serve(player, RequestRankInfo{}).countdown, 0);

  // A new day gives five again.
  now += 24 * 3600;
  EXPECT_EQ(Serve(player, RequestRankInfo{}).fightTimes, 0);
}

TEST_F(LadderTest, TwoPlayersMeetOnTheLadder) {
  Player first = NewPlayer();
  Player second = NewPlayer();
  Serve(first, RequestRankInfo{});
  Serve(second, RequestRankInfo{});
  EXPECT_FALSE(Serve(first, GetTroop{}).Troop);
  EXPECT_TRUE(RefusalOf(first, SetTroop{{.RoleIdMap = {{3, 1101}, {8, 2101}}}, {}})) << "two units on one cell";
  EXPECT_TRUE(Serve(first, SetTroop{Formation(), {}}).ok);
  EXPECT_EQ(Serve(first, GetTroop{}).Troop->RoleIdMap, Formation().RoleIdMap);

  // The first stands above the second, who attacks its defence.
  first.save.Role.at(1101).Level = 7;
  Save(first);
  const RequestRankInfoN::Reply seen = Serve(second, RequestRankInfoN{kCrewSize + 1});
  ASSERT_TRUE(seen.TroopSaveData);
  EXPECT_EQ(seen.UserInfo->Name, first.save.NickName);
  EXPECT_EQ(seen.TroopSaveData->RoleTroopMap, Formation().RoleIdMap);
  EXPECT_EQ(seen.TroopSaveData->RoleSaveDataMap.at(1101).Level, 7) << "as the hero is now";
  EXPECT_FALSE(seen.TroopSaveData->RoleSaveDataMap.at(1101).SId);

  const auto fight = Serve(second, RequestFightWithRankN{kCrewSize + 1, Formation(), {}});
  EXPECT_EQ(Serve(second, SendFightResult{fight.BattleDId, true}).SelfRank, kCrewSize + 1);
  EXPECT_EQ(Serve(first, RequestRankInfo{}).SelfRank, kCrewSize + 2);
  const std::vector<BattleRecord> records = Serve(first, RequestRecord{}).RecordList;
  ASSERT_FALSE(records.empty());
  EXPECT_TRUE(records.back().IsAttacker);
  EXPECT_EQ(records.back().Name, second.save.NickName);
  EXPECT_EQ(records.back().LevelUp, -1);
}

TEST_F(LadderTest, ADefenceFieldsOnlyTheStarSkillsThatThePlayerHasAtItsGrades) {
  Player first = NewPlayer();
  Player second = NewPlayer();
  first.save.StarSkillGrades = {{51001, 2}, {51002, 1}};
  Save(first);
  Serve(first, RequestRankInfo{});
  Serve(second, RequestRankInfo{});
  // A grade below the player's is a plan from before an upgrade: it is fielded at the player's grade.
  ASSERT_TRUE(Serve(first, SetTroop{Formation(), {{1, {51001, 1}}, {2, {51002, 1}}}}).ok);
  const std::map<int, std::pair<int, int>> fielded = {{1, {51001, 2}}, {2, {51002, 1}}};
  EXPECT_EQ(Serve(first, GetTroop{}).Troop->StarSkillMap, fielded);

  const struct {
    std::map<int, std::pair<int, int>> skills;
    std::string_view refusal;
  } misfits[] = {
      {{{1, {51003, 1}}}, "还没有这个星技"},
      {{{1, {51001, 3}}}, "星技等级不足"},
      {{{SKILL_CNT + 1, {51001, 2}}}, "星技位置不可用"},
      {{{0, {51001, 2}}}, "星技位置不可用"},
      {{{1, {51001, 2}}, {2, {51001, 2}}}, "同一星技只能上阵一次"},
  };
  for (const auto& misfit : misfits) {
    EXPECT_EQ(RefusalOf(first, SetTroop{Formation(), misfit.skills}), misfit.refusal);
  }
  EXPECT_EQ(Serve(first, GetTroop{}).Troop->StarSkillMap, fielded);
  EXPECT_EQ(Serve(second, RequestRankInfoN{kCrewSize + 1}).TroopSaveData->PlanetSkillMap, fielded);
  EXPECT_EQ(Serve(second, RequestFightWithRankN{kCrewSize + 1, Formation(), {}}).TroopSaveData->PlanetSkillMap,
            fielded);
}

TEST_F(LadderTest, TheCrewAttacksWhileThePlayerIsAwayAndTheEveningRewardComesByMail) {
  Player player = NewPlayer();
  // Up among the crew, with commanders below it.
  const auto fight = Serve(player, RequestFightWithRankN{2500, Formation(), {}});
  Serve(player, SendFightResult{fight.BattleDId, true});
  Serve(player, SetTroop{Formation(), {}});

  now += 2 * 24 * 3600;
  const std::vector<BattleRecord> records = Serve(player, RequestRecord{}).RecordList;
  int defences = 0;
  for (const BattleRecord& record : records) defences += record.IsAttacker;
  EXPECT_GT(defences, 2) << "a day's attacks, no more";
  EXPECT_LE(defences, 24);

  const auto rewardMails = [&] {
    std::vector<MailRecord> found;
    for (const auto& [type, mails] : player.save.Mail) {
      for (const auto& [id, mail] : mails) {
        if (mail.Title == "天梯排名奖励") found.push_back(mail);
      }
    }
    return found;
  };
  ASSERT_EQ(rewardMails().size(), 1u) << "the last evening's only";
  EXPECT_GT(rewardMails().front().Resource.size(), 0u);
  Serve(player, RequestRecord{});
  EXPECT_EQ(rewardMails().size(), 1u) << "once an evening";
}

// Put back across midnight, by an hour or by a day, the clock keeps the later day's challenges, and a cooldown no
// longer than its length.
TEST_F(LadderTest, AClockPutBackKeepsTheLaterDaysChallengesAndTheCooldownsLength) {
  Player player = NewPlayer();
  for (const double jump : {3600.0, double{24 * 3600}}) {
    now = clock.DayBegin(static_cast<int64_t>(now)) + 24 * 3600 - 1800;
    now += jump;
    const int rank = *Serve(player, RequestRankInfo{}).SelfRank;
    const auto fight = Serve(player, RequestFightWithRankN{rank - 1, Formation(), {}});
    Serve(player, SendFightResult{fight.BattleDId, false});
    now -= jump;
    const RequestRankInfo::Reply back = Serve(player, RequestRankInfo{});
    EXPECT_EQ(back.fightTimes, 1) << jump;
    EXPECT_EQ(back.countdown, LADDER::kCooldownSeconds) << jump;
    now += LADDER::kCooldownSeconds;
    EXPECT_EQ(Serve(player, RequestRankInfo{}).countdown, 0) << jump;
    now += jump;
  }
}

// Put back by an hour or by a day and run on again, the clock brings each hour's attacks by the crew once.
TEST_F(LadderTest, AClockPutBackFightsNoHourTwice) {
  Player player = NewPlayer();
  Serve(player, RequestRankInfo{});
  // Above the crew, which attacks from below.
  Serve(player, SendFightResult{Serve(player, RequestFightWithRankN{2990, Formation(), {}}).BattleDId, true});
  const auto records = [&] { return Serve(player, RequestRecord{}).RecordList.size(); };
  for (const double jump : {3600.0, double{24 * 3600}}) {
    now += jump;
    const size_t ahead = records();
    now -= jump;
    EXPECT_EQ(records(), ahead) << jump;
    now += jump;
    EXPECT_EQ(records(), ahead) << jump;
  }
}

}  // namespace
}  // namespace tormelix::server
