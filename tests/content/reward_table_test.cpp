/*
 * Checks that ids of the form family.member lead to well-formed rewards and that other strings
 * lead nowhere. The fixture's tests read the default tables: one walks through the families and
 * tallies the kinds, the others look up chosen ids through FindReward. The last test loads tables
 * from a temporary directory instead, so it can supply a broken reward of its own.
 */
#include "content/tables/reward_table.h"

#include <gmock/gmock.h>

#include "content/formula_fakes.h"
#include "content/tables/item_table.h"
#include "support/temp_dir.h"

namespace tormelix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;
using testing::Pair;

class RewardTableTest : public testing::Test {
 protected:
  Tables tables;
};

TEST_F(RewardTableTest, EveryRewardNamesItemsThatExistAndGivesAllAmountsOrNone) {
  std::map<RewardKind, int> kinds;
  for (const std::string& family : tables.List<RewardFamily>()) {
    for (const auto& [member, reward] : tables.Find<RewardFamily>(family)->members) {
      SCOPED_TRACE(family + "." + member);
      ++kinds[reward.Type];
      for (const int item : reward.DesList.value_or(std::vector<int>())) {
        EXPECT_TRUE(tables.Get<ItemTable>().Item.contains(item)) << item;
        // A reward may leave out its amounts altogether, but once it has a map, each listed item
        // needs an amount above zero.
        EXPECT_TRUE(!reward.NumberMap || reward.NumberMap->Of(item) > 0) << item;
      }
    }
  }
  // The match is exact, so adding a reward or a new kind means updating these counts.
  EXPECT_THAT(kinds, ElementsAre(Pair(RewardKind::SubTable, 1), Pair(RewardKind::Plain, 1583),
                                 Pair(RewardKind::Pool, 523), Pair(RewardKind::Choice, 117)));
}

TEST_F(RewardTableTest, ListsKeepTheirOrderAndAmountsBecomeNumbers) {
  const RewardConfig& reward = *FindReward(tables, "honor_11.21001");
  EXPECT_THAT(reward.DesList, Optional(ElementsAre(701301, 1002, 1008)));
  EXPECT_EQ(reward.NumberMap->Of(1002), 12);
  // An item without an entry reads as 0, which the check on all rewards relies on.
  EXPECT_EQ(reward.NumberMap->Of(1001), 0);
  EXPECT_EQ(FindReward(tables, "honor_12.21001")->DesList->front(), 601301);
  EXPECT_THAT(*FindReward(tables, "dailytask.1003")->NotItemNumMap,
              ElementsAre(Pair(kNotItemExp, 100), Pair(kNotItemGas, 2000)));
  EXPECT_THAT(FindReward(tables, "ace_3_4.3040901")->DesList, Optional(ElementsAre(523002, 431003, 412003)));
  EXPECT_THAT(FindReward(tables, "return_reward.a")->DesList, Optional(IsEmpty()));
}

TEST_F(RewardTableTest, AnIdIsLookedUpAndNeverOpenedAsAPath) {
  for (const char* id : {"", "online", "online.", "online.9", "online.1001.1", "normal_11_1.110101", "../skill.Skill",
                         "../reward/online.1001"}) {
    EXPECT_EQ(FindReward(tables, id), nullptr) << id;
  }
}

TEST(RewardFileTest, ABrokenRewardIsRefusedWithItsPlace) {
  const TempDir dir;
  dir.Write("autocode/reward/gift.json", "{\n\"1\": {\"Type\": 1, \"NumberMap\": {\"1006\": \"many\"}}}");
  EXPECT_THAT(ErrorOf([&] { FindReward(Tables(dir.Path()), "gift.1"); }),
              HasSubstr("reward/gift.json:2: 1.NumberMap: \"many\" is no amount"));
}

}  // namespace
}  // namespace tormelix
