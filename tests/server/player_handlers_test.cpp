// What an honest client never sends. tests/player/session_test.cpp plays the honest one.
#include <gtest/gtest.h>

#include "content/messages/equipment.h"
#include "content/messages/item.h"
#include "content/messages/role.h"
#include "content/messages/shop.h"
#include "content/messages/skill.h"
#include "content/messages/user_skill.h"
#include "content/messages/user_skillpoint.h"
#include "content/rules/role_upgrade.h"
#include "content/tables/item_table.h"
#include "content/tables/user_table.h"
#include "server/handler_test.h"
#include "server/player/lifecycle.h"
#include "server/player/rewards.h"

namespace tormelix::server {
namespace {

using PlayerHandlersTest = HandlerTest;

TEST_F(PlayerHandlersTest, NothingCanBeHadByAskingForIt) {
  Grant(player, {.item = {{1001, 5}, {1013, 5}, {51001, 1}, {421001, 2}, {601101, 10}, {602102, 10}}});
  Serve(msg::equipment::Equip{2101, 421001, 1});
  ASSERT_FALSE(IsRefused(msg::role::Summon{2102}));
  ASSERT_FALSE(IsRefused(msg::equipment::Fumo{2101, 421001, 1, {{1013, 1}}}));

  EXPECT_TRUE(IsRefused(msg::role::Summon{21021})) << "an enemy's variant";
  EXPECT_TRUE(IsRefused(msg::role::Summon{1101})) << "owned";
  EXPECT_TRUE(IsRefused(msg::role::Expup{1101, {{1001, -5}}}));
  EXPECT_TRUE(IsRefused(msg::role::Expup{1101, {{51001, 1}}}));
  EXPECT_TRUE(IsRefused(msg::role::Starup{1101}));
  EXPECT_TRUE(IsRefused(msg::role::Qualityup{2101}));
  EXPECT_TRUE(IsRefused(msg::equipment::Equip{2101, 421001, 1})) << "worn";
  EXPECT_TRUE(IsRefused(msg::equipment::Equip{2101, 421001, 8}));
  EXPECT_TRUE(IsRefused(msg::equipment::Fumo{2101, 421001, 1, {{1001, 1}}}));
  EXPECT_TRUE(IsRefused(msg::equipment::FumoOneTouch{2101, 421001, 1})) << "no VIP";
  EXPECT_TRUE(IsRefused(msg::item::Sell{1001, 6}));
  EXPECT_TRUE(IsRefused(msg::item::Sell{1001, -1}));
  EXPECT_TRUE(IsRefused(msg::item::Use{1001, 1}));
  EXPECT_TRUE(IsRefused(msg::item::Use{51001, 1})) << "the star skill is not active";
  EXPECT_TRUE(IsRefused(msg::item::OneTouchManufacture{413001}));
  EXPECT_TRUE(IsRefused(msg::shop::Buy{ShopType::Normal, 1}));
  EXPECT_TRUE(IsRefused(msg::skill::GainStarSkill{51002}));

  player.save.SkillPoint = 0;
  Serve(msg::user_skillpoint::SkillPointAdd{.points = 20, .time = 1});
  EXPECT_EQ(player.save.SkillPoint, 0);
  const auto stocked = Serve(msg::shop::GetShopData{}).data;
  EXPECT_EQ(Serve(msg::shop::AutoRefresh{}).data, stocked) << "no restock is due";
}

// The grade's price is the table's, whatever the client says it is, and a grade never passes the player's level.
TEST_F(PlayerHandlersTest, AStarSkillRisesForThePriceOfItsGrade) {
  using msg::user_skill::StarSkillUp;
  UserSaveData& save = player.save;
  save.Level = 3;
  save.StarSkillGrades[51001] = 2;
  const int price = tables.Get<UserTable>().StarSkillUp.At(2).SSPoint;
  save.TechPoint = price;
  EXPECT_TRUE(IsRefused(StarSkillUp{.skillId = 51002, .cost = 0})) << "not had";
  EXPECT_TRUE(Serve(StarSkillUp{.skillId = 51001, .cost = 1}).ok);
  EXPECT_EQ(save.StarSkillGrades.at(51001), 3);
  EXPECT_EQ(save.TechPoint, 0) << "charged the table's price, not the one sent";
  save.TechPoint = 1000;
  EXPECT_TRUE(IsRefused(StarSkillUp{.skillId = 51001, .cost = 0})) << "at the player's level";
  save.Level = 4;
  save.TechPoint = tables.Get<UserTable>().StarSkillUp.At(3).SSPoint - 1;
  EXPECT_TRUE(IsRefused(StarSkillUp{.skillId = 51001, .cost = 0})) << "one point short";
}

// Six points have grown back since the last count, and the purchase takes the player above the limit of 20, where
// nothing grows: they are counted before the bought ten, not lost.
TEST_F(PlayerHandlersTest, BuyingSkillPointsFirstCountsThoseGrownBack) {
  UserSaveData& save = player.save;
  save.VipLevel = 3;  // Two purchases a day.
  save.ResourceMap[ResourceType::mRESOURCE_TYPE_SPAR] = 100;
  save.SkillPoint = 15;
  save.SkillPointTime = player.now - 6 * 300 - 100;
  ASSERT_TRUE(Serve(msg::user_skillpoint::BuySkillPoint{.price = 0}).ok);
  EXPECT_EQ(save.SkillPoint, 20 + 10);
  EXPECT_EQ(save.SkillPointTime, player.now) << "at the limit, the next point counts from now";
  EXPECT_EQ(save.AmountOf(ResourceType::mRESOURCE_TYPE_SPAR), 90) << "the ladder's price";

  // Below the limit a step that has begun is kept.
  save.SkillPoint = 2;
  save.SkillPointTime = player.now - 3 * 300 - 100;
  ASSERT_TRUE(Serve(msg::user_skillpoint::BuySkillPoint{.price = 0}).ok);
  EXPECT_EQ(save.SkillPoint, 2 + 3 + 10);
  EXPECT_EQ(save.SkillPointTime, player.now - 100);
}

// The daily tasks "兵种技能升级" and "星球技能升级" and their achievements count every raise, and only those that
// went through.
TEST_F(PlayerHandlersTest, RaisingASkillCountsTowardItsTaskAndAchievement) {
  UserSaveData& save = player.save;
  save.Level = 5;
  save.Role.at(1101).Level = 5;
  save.SkillPoint = 5;
  save.ResourceMap[ResourceType::mRESOURCE_TYPE_GAS] = 1'000'000;
  save.StarSkillGrades[51001] = 1;
  save.TechPoint = 1000;

  ASSERT_TRUE(Serve(msg::role::SkillUp{.roleTypeId = 1101, .skillTypeId = 11012}).ok);
  ASSERT_TRUE(Serve(msg::role::SkillUp{.roleTypeId = 1101, .skillTypeId = 11012}).ok);
  EXPECT_TRUE(IsRefused(msg::role::SkillUp{.roleTypeId = 1101, .skillTypeId = 11015})) << "not open yet";
  ASSERT_TRUE(Serve(msg::user_skill::StarSkillUp{.skillId = 51001}).ok);

  for (const auto& [counter, raises] : {std::pair{"NpcSkillUpTimes", 2}, std::pair{"StarSkillUpTimes", 1}}) {
    EXPECT_EQ(save.DailyTaskOfType1Num[counter], raises) << counter;
    EXPECT_EQ(save.AccumulationNumbericalArray[counter], raises) << counter;
  }
}

TEST_F(PlayerHandlersTest, StandInsBecomeWhatTheyStandFor) {
  const auto card = std::ranges::find_if(tables.Get<ItemTable>().Item, [&](const auto& entry) {
    return entry.second.Type == ItemType::TYPE_ROLE_AUTO && !player.save.Role.contains(*entry.second.Effect);
  });
  const int roleTypeId = *card->second.Effect;
  const UserSaveData before = player.save;
  Grant(player, {.item = {{card->first, 2}, {1007, 5}, {1008, 6}, {1011, 7}, {1025, 8}, {1020, 1}}});

  const UserSaveData& save = player.save;
  EXPECT_TRUE(save.Role.contains(roleTypeId));
  EXPECT_EQ(save.AmountOf(ResourceType::mRESOURCE_TYPE_GAS), before.AmountOf(ResourceType::mRESOURCE_TYPE_GAS) + 5);
  EXPECT_EQ(save.Energy, before.Energy + 6);
  EXPECT_EQ(save.AmountOf(ResourceType::mRESOURCE_TYPE_BEIDOU), 7);
  EXPECT_EQ(save.TechPoint, 8);
  ItemCounts bag = before.Bag();
  bag.merge(GetRoleReplaceItemMap(tables.Get<RoleTable>().Role.At(roleTypeId)));
  bag[1020] = 1;
  EXPECT_EQ(save.Bag(), bag);
}

}  // namespace
}  // namespace tormelix::server
