/*
 * Checks how rewards are looked up by id and how tags, type ids and item ids map to each other,
 * with the game's own tables.
 */
#include "player/reward.h"

#include <gmock/gmock.h>

#include "support/runtime_test.h"

namespace tormelix::REWARD {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pointee;

using RewardTest = RuntimeTest;

// A null pointer means that the row lacks the field; a pointer to an empty list means that the
// field is there with nothing in it.
TEST_F(RewardTest, AnAbsentFieldDiffersFromAnEmptyOne) {
  EXPECT_THAT(GetItemListByRewardId("extra_reward_ace.18"), Pointee(IsEmpty()));
  EXPECT_EQ(GetItemNumberListByRewardId("extra_reward_ace.18"), nullptr);
  EXPECT_EQ(GetItemListByRewardId("paotu.1001"), nullptr);
  EXPECT_THAT(GetNotItemListByRewardId("dailytask.1013"), Pointee(ElementsAre(kNotItemEnergy)));
  EXPECT_EQ(GetNotItemNumberListByRewardId("dailytask.1013")->Of(*GetNotItemTypeIdByTag(ENERGY_REWARD_TAG)), 60);
}

TEST_F(RewardTest, AnUnknownIdIsLoggedAndGivesNoValue) {
  EXPECT_EQ(GetItemListByRewardId("normal_3_1.3"), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("there is no reward \"normal_3_1.3\"")));
}

// The lookups are partial, so a caller must expect nullopt: experience has no item id, and the
// item tag no type id.
TEST_F(RewardTest, NotEveryTagHasATypeIdOrAnItem) {
  EXPECT_EQ(GetNotItemTagByTypeId(10000104), CASH_REWARD_TAG);
  EXPECT_EQ(GetNotItemIdByTag(CASH_REWARD_TAG), 1006);
  EXPECT_EQ(GetNotItemIdByTag(EXP_REWARD_TAG), std::nullopt);
  EXPECT_EQ(GetNotItemTypeIdByTag(Tag::ITEM_REWARD_TAG), std::nullopt);
}

}  // namespace
}  // namespace tormelix::REWARD
