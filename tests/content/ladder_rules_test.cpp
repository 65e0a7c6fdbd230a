/*
 * Checks the ladder's arithmetic on small inputs and then the shipped tables that it draws on. The
 * first tests cover the ranks shown around the player, the reading of a battle record and the
 * choice of a reward bracket. The last walks the shipped ladder table and follows each row to its
 * battle, team and items.
 */
#include <gtest/gtest.h>

#include "base/codec.h"
#include "base/json.h"
#include "content/messages/tian_ti.h"
#include "content/rules/ladder.h"
#include "content/tables/battle_table.h"
#include "content/tables/item_table.h"
#include "content/tables/team_table.h"

namespace tormelix {
namespace {

TEST(LadderRules, TheOwnMapKeepsTheOwnRankAtItsPlace) {
  // The own rank is the 140th on the map, so the first is the rank less 139 but not below 1: 141
  // gives 2, and 3001 gives 2862.
  EXPECT_EQ(LADDER::FirstRankOnMap(1), 1);
  EXPECT_EQ(LADDER::FirstRankOnMap(140), 1);
  EXPECT_EQ(LADDER::FirstRankOnMap(141), 2);
  EXPECT_EQ(LADDER::FirstRankOnMap(3001), 3001 - 139);
}

// A record's VIP level comes as a number or as its text; what is neither reads as none, and costs no other field.
TEST(LadderRules, ARecordsVipLevelIsReadOnceFromEitherForm) {
  const struct {
    Value vip;
    int level;
  } cases[] = {{Value(3), 3}, {Value("4"), 4}, {Value(2.0), 2}, {Value("4a"), 0}, {Value(""), 0}, {Value(true), 0}};
  // Text must be a number as a whole, so 4a gives 0 and not 4, and true is not taken for 1.
  for (const auto& [vip, level] : cases) {
    Decoder decoder("GS01RequestRecord", Decoder::Mode::Lenient);
    msg::tian_ti::BattleRecord record;
    Decode(Value::Map{{"Name", "rival"}, {"Vip", vip}}, record, decoder);
    EXPECT_EQ(record.Vip.value, level) << JSON::Encode(vip);
    EXPECT_EQ(record.Name, "rival");
    // A level that cannot be read is not reported as a fault of the record.
    EXPECT_TRUE(decoder.Problems().empty());
  }
}

TEST(LadderRules, BracketsAreTheSmallestKeyNotBelowAndTheOneBefore) {
  TianTiTable table;
  for (const int key : {10, 100, 1000}) table.RangeReward[key] = {};
  const struct {
    // own is the bracket that the rank falls in, next the better one to aim for, with 0 for none.
    // Rank 11 is past key 10, so it has 100 and then 10; rank 5000 is past the last key and stays
    // in it.
    int rank, own, next;
  } cases[] = {{1, 10, 0}, {10, 10, 0}, {11, 100, 10}, {100, 100, 10}, {999, 1000, 100}, {5000, 1000, 100}};
  for (const auto& [rank, own, next] : cases) {
    const LADDER::Brackets brackets = LADDER::BracketsOf(table, rank);
    EXPECT_EQ(brackets.own, own) << rank;
    EXPECT_EQ(brackets.next, next) << rank;
  }
  table.RangeReward.erase(10);
  table.RangeReward.erase(100);
  EXPECT_EQ(LADDER::BracketsOf(table, 5000).next, 0) << "a single bracket";
}

// The own-rank window has three slots for a bracket's reward.
TEST(LadderRules, EveryBracketHasItsComputerTroopAndARewardThatFits) {
  const Tables tables;
  const TianTiTable& table = tables.Get<TianTiTable>();
  for (const auto& [key, row] : table.Resource) {
    const BattleId battle = LADDER::ComputerBattleOf(table, key);
    // ASSERT, since the team of a battle that is not there cannot be looked up below.
    ASSERT_TRUE(tables.Get<BattleTable>().GetInfo(battle)) << key;
    EXPECT_FALSE(GetTeamMembers(tables, tables.Get<BattleTable>().GetBattleTeamId(battle)).empty());
    EXPECT_FALSE(row.FightBgMap.empty());
  }
  // A rank beyond the last key fights the troop of the last key.
  EXPECT_EQ(LADDER::ComputerBattleOf(table, 1'000'000), LADDER::kComputerBattleBase + table.Resource.rbegin()->first);
  for (const auto& [key, reward] : table.RangeReward) {
    // A reward may lack either part, which then counts as no entries.
    const size_t entries =
        reward.Resource.value_or(ResourceAmounts{}).size() + reward.Item.value_or(ItemCounts{}).size();
    EXPECT_LE(entries, 4u) << key;
    for (const auto& [item, count] : reward.Item.value_or(ItemCounts{})) {
      EXPECT_TRUE(tables.Get<ItemTable>().Item.Find(item)) << item;
    }
  }
}

}  // namespace
}  // namespace tormelix
