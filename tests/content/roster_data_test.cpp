// The shipped roles, items and shops fit each other, the skills, the teams and the rewards.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ranges>
#include <set>

#include "content/rules/crafting.h"
#include "content/tables/activity_table.h"
#include "content/tables/equipment_table.h"
#include "content/tables/item_table.h"
#include "content/tables/online_table.h"
#include "content/tables/reward_table.h"
#include "content/tables/sell_table.h"
#include "content/tables/skill_table.h"
#include "content/tables/team_table.h"
#include "content/tables/user_table.h"
#include "content/tables/vip_table.h"

namespace tormelix {
namespace {

// The references are bound from tables and therefore follow it. Both helpers use EXPECT, so one
// bad id is reported and the test goes on to the next.
class RosterDataTest : public testing::Test {
 protected:
  // Plenty of everything that a planet drops or a shop sells.
  ItemCounts obtainable() const {
    ItemCounts bag;
    for (const auto& [id, item] : items) {
      // A stock of 1000 stands for plenty, so that a recipe fails for a source that is missing and
      // not for an amount.
      if (item.GainWay && !item.GainWay->fight_nebular.empty()) bag[id] = 1000;
    }
    for (const auto& [shop, rule] : sell.Rule) {
      for (const auto& [key, goods] : sell.GetShopInfoByType(shop)) bag[goods.ItemType] = 1000;
    }
    return bag;
  }

  void expectReward(const std::string& id) const { EXPECT_TRUE(FindReward(tables, id)) << id; }
  void expectItem(int id) const { EXPECT_TRUE(items.contains(id)) << id; }

  Tables tables;
  const Sheet<int, RoleRow>& roles = tables.Get<RoleTable>().Role;
  const Sheet<int, ItemRow>& items = tables.Get<ItemTable>().Item;
  const SellTable& sell = tables.Get<SellTable>();
};

TEST_F(RosterDataTest, RolesGrowToTheTopAndNameRealSkills) {
  const auto& skills = tables.Get<SkillTable>().Skill;
  const RoleRank top{ROLE_LEVEL_MAX, ROLE_STAR_MAX, ROLE_QUALITY_MAX};
  for (const auto& [id, role] : roles) {
    SCOPED_TRACE(id);
    // Each growth must yield a value at the highest level, star and quality, so a curve that ends
    // too early fails here.
    for (const auto& growth : role.growths) EXPECT_TRUE(growth->At(top));
    EXPECT_LT(*role.GetDynaAttr(Attribute::EvadeRate, top), 0.5);
    for (const int skill : role.SkillList) EXPECT_TRUE(skills.contains(skill)) << skill;
    // A count of exactly one catches an animation for a skill the role does not have as well as a
    // skill listed twice.
    for (const auto& [skill, animation] : role.SkillArmature) EXPECT_EQ(std::ranges::count(role.SkillList, skill), 1);
  }
  for (const auto& [id, npc] : tables.Get<NpcTable>().NPC) {
    EXPECT_TRUE(roles.contains(npc.RoleId)) << id;
    for (const auto& [skill, grade] : npc.SkillGrades) EXPECT_TRUE(skills.contains(skill)) << skill;
  }
}

TEST_F(RosterDataTest, EveryRoleAndRecipeCanBeCompleted) {
  const ItemCounts bag = obtainable();
  for (const auto& [id, item] : items) {
    if (!item.ManuRequirement) continue;
    EXPECT_LE(item.ManuRequirement->item.size(), 4u) << id;
    // The plan starts from dropped and sold goods alone, so a recipe passes only if its chain of
    // materials leads back to something obtainable.
    EXPECT_TRUE(PlanCompose(tables, id, bag)) << id;
  }
  for (const auto& [id, equipment] : tables.Get<EquipmentTable>().Equipment) {
    // The link must hold both ways: the source item of a piece has to name that same piece.
    EXPECT_EQ(items.At(equipment.SourceItem).EquipmentID, id);
    EXPECT_TRUE(bag.contains(id) || items.At(id).ManuRequirement) << id;
  }
  std::set<int> worn;
  for (const auto& [id, role] : roles) {
    // Leaving the loop here relies on the rows coming in ascending order of their ids, so that
    // everything after this one is above 9999 too.
    if (id > 9999) break;
    SCOPED_TRACE(id);
    EXPECT_EQ(role.GetCondition.size(), 4u);
    // The role must be found again from its own piece type, which fails if two roles share one.
    EXPECT_EQ(GetRoleTypeIdByDebris(role.GetRoleDebirsType()), id);
    // The summon camp never lists these two, so nothing sells their pieces.
    if (id != 1104 && id != 1201) {
      EXPECT_TRUE(bag.contains(role.GetRoleDebirsType()));
    }
    for (int quality = 1; quality <= ROLE_QUALITY_MAX; ++quality) {
      EXPECT_EQ(std::ssize(role.EquipmentInfo.At(quality)), EQUIPMENT_NUM);
      for (const auto& [slot, piece] : role.EquipmentInfo.At(quality)) worn.insert(piece);
    }
  }
  // The worn pieces must be exactly the rows of the table: a piece no role wears fails, and so
  // does a worn piece without a row. The comparison goes in order and needs both sides ascending.
  EXPECT_TRUE(std::ranges::equal(worn, std::views::keys(tables.Get<EquipmentTable>().Equipment)));
}

TEST_F(RosterDataTest, EquipmentKeepsItsKnownRows) {
  const auto& equipment = tables.Get<EquipmentTable>().Equipment;
  // Effects are appended in the order EffectAt returns them, so these texts fix their order as
  // well as their values.
  const auto describe = [&](int id, int level) {
    std::string text = fmt::format("{} {}", equipment.At(id).Name, equipment.At(id).Quality);
    for (const auto& effect : equipment.At(id).EffectAt(level)) {
      text += fmt::format(" {}={}", NameOf(effect.attr), effect.value);
    }
    return text;
  };
  // Adding or removing a piece has to change this number too.
  EXPECT_EQ(equipment.size(), 227u);
  EXPECT_EQ(describe(421001, 1), "针铁矿 1 MaxHp=62.5");
  EXPECT_EQ(describe(413001, 0), "回复药剂 3 MaxHp=250 Defence=12.5");
  EXPECT_EQ(describe(438006, 0), "远古耐歌 5 CriticalCoef=0.5 HealCo=0.06 ReEnergyCo=0.05");
}

TEST_F(RosterDataTest, EveryItemAndRewardIdResolves) {
  for (const std::string& family : tables.List<RewardFamily>()) {
    for (const auto& [member, reward] : tables.Find<RewardFamily>(family)->members) {
      // A reward may have no item list; it then counts as an empty one.
      for (const int id : reward.DesList.value_or(std::vector<int>())) expectItem(id);
    }
  }
  for (const auto& [id, count] : obtainable()) expectItem(id);
  for (const int id : StarSkillItemIdMap) expectItem(id);
  for (const auto& [key, coin] : sell.CoinType) expectItem(coin.ItemID);
  for (const auto& [id, item] : items) {
    // Effect is read only for items of this type, where it must hold the id of a role. The left
    // side of the condition keeps it from being dereferenced for others.
    EXPECT_TRUE(item.Type != ItemType::TYPE_ROLE_AUTO || roles.contains(*item.Effect)) << id;
  }
  for (const auto& [key, refund] : tables.Get<EquipmentTable>().EnchantmentReturn) {
    // What the refund is worth must equal the enchant value of the item it hands back.
    EXPECT_EQ(items.At(refund.ItemId).FumoValue, refund.Reward.Worth);
    expectReward(refund.RewardID);
  }

  const ActivityTable& activity = tables.Get<ActivityTable>();
  for (const auto& [key, icon] : activity.RewardIcon) expectItem(icon.ItemID);
  for (const auto& [key, task] : activity.DailyTask) expectReward(task.RewardId);
  for (const auto& [date, day] : activity.Login) expectReward(day.RewardId);
  for (const auto& [days, run] : activity.ContinueLogin) expectReward(run.RewardId);
  for (const auto& [key, step] : tables.Get<OnlineTable>().Reward) expectReward(step.RewardId);
  for (int vip = 1; vip <= VIP_LAYER_NUM; ++vip) expectReward(tables.Get<VipTable>().GetVipInfo(vip)->SweepVoucher);
  for (const auto& [id, honor] : activity.Honor) {
    expectReward(honor.RewardId);
    // The next id is stored as text and converted before the lookup; without one the chain ends.
    EXPECT_TRUE(!honor.Next || activity.Honor.contains(std::stoi(*honor.Next))) << id;
  }
}

TEST_F(RosterDataTest, FootprintsFitEveryTeam) {
  for (const std::string& team : tables.List<TeamModule>()) {
    // This one fills both floors with a soldier, on purpose.
    if (team == "test_0") continue;
    // The set starts empty for each team, since different teams may use the same cells.
    std::set<int> taken;
    for (const auto& [cell, member] : GetTeamMembers(tables, team)) {
      SCOPED_TRACE(fmt::format("team {}, cell {}", team, cell));
      const RoleRow& role = roles.At(member.data->RoleId);
      // Cells up to 25 are the ground floor and those above it are the air floor.
      EXPECT_EQ(role.AirGround == Floor::FLOOR_AIR, cell > 25);
      // Each floor is five by five and counted down its columns. Cell 33 gives 32 % 25 = 7, so
      // column 7 / 5 = 1 and row 7 % 5 = 2, both from zero. Adding the size must not go past 5.
      EXPECT_LE((cell - 1) % 25 / 5 + role.InitCapacity.columns, 5);
      EXPECT_LE((cell - 1) % 5 + role.InitCapacity.rows, 5);
      // The footprint grows from its cell by 5 for each column and by 1 for each row, so two by
      // two at cell 7 covers 7, 8, 12 and 13. A failed insert means that another member already
      // stands there.
      for (int column = 0; column < role.InitCapacity.columns; ++column) {
        for (int row = 0; row < role.InitCapacity.rows; ++row)
          EXPECT_TRUE(taken.insert(cell + 5 * column + row).second);
      }
    }
  }
}

TEST_F(RosterDataTest, LevelsOpenEveryCellAndLaddersOutlastTheTopVip) {
  const UserTable& user = tables.Get<UserTable>();
  std::set<int> cells;
  for (const auto& [position, row] : user.CapacityOrder) {
    cells.insert(row.Order);
    // By this position the set holds what a level 1 player has open, and these four cells must be
    // among them.
    if (position == user.Level.At(1).Capacity) {
      EXPECT_TRUE(std::ranges::includes(cells, std::set{2, 4, 7, 9}));
    }
  }
  // The set drops repeats, so an order that opens one cell twice does not add to the count.
  EXPECT_EQ(std::ssize(cells), GRID::kCellCount);
  EXPECT_EQ(user.Level.At(100).Capacity, GRID::kCellCount);

  const VipTable& vip = tables.Get<VipTable>();
  for (const auto& [privilege, ladder] :
       {std::pair{VIPFunc::EnergyReload, &user.BuyEnergy}, std::pair{VIPFunc::MoneyToGas, &user.BuyGold},
        std::pair{VIPFunc::AceChartReload, &user.BuyAceChart}, std::pair{VIPFunc::TiantiReload, &user.BuyTianTiTimes},
        std::pair{VIPFunc::SkillPointReload, &user.BuyNPCSkillP}}) {
    // The ladder needs at least one step more than the top VIP level may buy: an allowance of 10
    // needs 11 steps, so that a step is still there after the last purchase.
    EXPECT_GT(std::ssize(*ladder), vip.Allowance(VIP_LAYER_NUM, privilege)) << NameOf(privilege);
  }
  // These two purchases are open from VIP level 0 on.
  EXPECT_EQ(vip.GetAttrWorkCondition(VIPFunc::EnergyReload), 0);
  EXPECT_EQ(vip.GetAttrWorkCondition(VIPFunc::MoneyToGas), 0);
}

// What the hero window, its tabs and the enchant and skill-point windows read of the tables.
TEST_F(RosterDataTest, TheGrowthScreensFindWhatTheyNeed) {
  const ItemTable& itemTable = tables.Get<ItemTable>();
  // The depth of an item without a recipe is 1, and a crafted one is one deeper than its deepest
  // material. The lambda calls itself by name and so needs std::function. It comes to an end only
  // if no recipe leads back to its own item.
  const std::function<int(int)> depthOf = [&](int id) {
    const Requirement* recipe = itemTable.RecipeOf(id);
    int deepest = 0;
    if (recipe) {
      for (const auto& [material, count] : recipe->item) deepest = std::max(deepest, depthOf(material));
    }
    return deepest + 1;
  };
  for (const auto& [id, role] : roles) {
    if (id > 9999) break;
    SCOPED_TRACE(id);
    // The top star is left out because there is no further star to pay for.
    for (int star = 1; star < ROLE_STAR_MAX; ++star) {
      const Requirement* cost = role.StarupRequirement.Find(star);
      ASSERT_TRUE(cost) << star;
      EXPECT_EQ(cost->item.size(), 1u);
      // The single material must be the role's own piece, whose id is the base plus the role's id.
      EXPECT_TRUE(cost->item.contains(kRolePieceBase + id));
    }
    for (int quality = 1; quality < ROLE_QUALITY_MAX; ++quality) EXPECT_TRUE(role.QualityupRequirement.Find(quality));
    for (int quality = 1; quality <= ROLE_QUALITY_MAX; ++quality) {
      const auto* slots = role.EquipmentInfo.Find(quality);
      ASSERT_TRUE(slots) << quality;
      EXPECT_EQ(slots->size(), 7u) << quality;
      for (const auto& [slot, equipmentId] : *slots) {
        const ItemRow& item = items.At(equipmentId);
        // Each piece must be either crafted or gained somewhere, or there would be no way to show
        // for getting it.
        EXPECT_TRUE(item.ManuRequirement || item.GainWay) << equipmentId;
        EXPECT_LE(depthOf(equipmentId), 5) << equipmentId;
      }
    }
  }
  for (const auto& [id, item] : items) {
    if (item.Fumoable) {
      EXPECT_GT(item.FumoValue, 0) << id;
    }
    if (!item.ManuRequirement) continue;
    for (const auto& [material, count] : item.ManuRequirement->item) {
      const ItemRow& ingredient = items.At(material);
      EXPECT_TRUE(ingredient.ManuRequirement || ingredient.GainWay) << id << " needs " << material;
    }
  }
  const VipTable& vip = tables.Get<VipTable>();
  int most = 0;
  // Level 0 is counted even without a row of its own. From level 1 on, the loop stops at the first
  // level missing from the table, whose keys are texts.
  for (int level = 0; vip.VIP.Find(std::to_string(level)) || level == 0; ++level) {
    most = std::max(most, vip.Allowance(level, VIPFunc::SkillPointReload));
  }
  // Each purchase that some VIP level allows needs its own row, counted from 1 up to the largest
  // allowance.
  for (int purchase = 1; purchase <= most; ++purchase) {
    EXPECT_TRUE(tables.Get<UserTable>().BuyNPCSkillP.Find(purchase)) << purchase;
  }
}

}  // namespace
}  // namespace tormelix
