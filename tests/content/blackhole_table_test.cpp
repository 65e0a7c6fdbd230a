/*
 * Checks the score rule against worked values and the shipped tables against each other: each
 * rift's battle and each reward's item must exist in their own tables. Reward rows are keyed by
 * the last rank they cover, so a lookup takes the first key not below the rank.
 */
#include "content/tables/blackhole_table.h"

#include <gtest/gtest.h>

#include "content/tables/item_table.h"

namespace tormelix {
namespace {

TEST(BlackHoleTableTest, TheScoreRuleGivesItsWorkedValues) {
  EXPECT_EQ(BhScore(3, 0), 0);
  EXPECT_EQ(BhScore(0, 10000), 57);
  EXPECT_EQ(BhScore(3, 10000), 95);
  EXPECT_EQ(BhScore(5, 100000), 287);
  EXPECT_EQ(BhScore(5, -3), 0);
}

TEST(BlackHoleTableTest, RiftsFightTheirBossesAndARankTakesTheNextKey) {
  const Tables tables;
  const BlackHoleTable& table = tables.Get<BlackHoleTable>();
  ASSERT_EQ(table.BlackHole.size(), 3u);
  for (const auto& [rift, row] : table.BlackHole) {
    EXPECT_EQ(row.ChallengeTimes, 3);
    EXPECT_TRUE(tables.Get<BattleTable>().Battle.contains(row.BattleId.Text())) << rift;
  }
  EXPECT_EQ(table.RefreshCost.At("RefreshConfig").RefreshCost, 200);
  EXPECT_EQ(table.RankReward.size(), 37u);
  for (const auto& [rank, reward] : table.RankReward) {
    EXPECT_EQ(reward.Resource.at(ResourceType::mRESOURCE_TYPE_GAS), 0) << rank;
    // A row without items gives an empty map here, so it passes.
    for (const auto& [item, count] : reward.Reward_Item.value_or(std::map<int, int>())) {
      EXPECT_TRUE(tables.Get<ItemTable>().Item.contains(item)) << rank << ": " << item;
    }
  }
  EXPECT_EQ(table.RewardOfRank(1)->Resource.at(ResourceType::mRESOURCE_TYPE_SPAR), 300);
  EXPECT_EQ(table.RewardOfRank(20)->Resource.at(ResourceType::mRESOURCE_TYPE_SPAR), 110);
  EXPECT_EQ(table.RewardOfRank(21)->Resource.at(ResourceType::mRESOURCE_TYPE_HEIDONG), 600) << "rank 21 takes key 30";
  EXPECT_EQ(table.RewardOfRank(1001)->Reward_Item, std::nullopt);
  EXPECT_EQ(table.RewardOfRank(1000)->Reward_Item->at(1005), 10);
  EXPECT_EQ(table.RewardOfRank(10001), nullptr);
  // Rank 0 is refused separately: a mere search for the next key would hand it the reward of rank
  // 1. Rank 10001 lies beyond the last key and gets null as well.
  EXPECT_EQ(table.RewardOfRank(0), nullptr);
}

}  // namespace
}  // namespace tormelix
