// Costs, crafting, enchanting and shops.
#include <gtest/gtest.h>

#include <set>

#include "content/rules/crafting.h"
#include "content/rules/enchant.h"
#include "content/rules/shop.h"
#include "content/tables/equipment_table.h"
#include "content/tables/item_table.h"

namespace tormelix {
namespace {

constexpr int kWhite = 421001, kBlue = 423001, kPurple = 425001, kOrange = 428001;

class ItemRulesTest : public testing::Test {
 protected:
  // Replaces the shipped items for this fixture's tables only. A table that fails its checks
  // throws from here, which the test of circular recipes relies on.
  void useItems(std::string_view json) {
    tables.Get<ItemTable>();
    tables.Reload(ItemTable::kPath, json);
  }

  Tables tables;
};

TEST_F(ItemRulesTest, APlanCountsASharedMaterialOnce) {
  // Item 3 is needed once directly and twice through item 2.
  useItems(R"({"Item": {"1": {"ManuRequirement": {"item": {"2": 1, "3": 1}, "gold": 100}},
                        "2": {"ManuRequirement": {"item": {"3": 2}, "gold": 10}},
                        "3": {"ManuRequirement": {"item": {"4": 5}, "gold": 1}}}})");
  // Item 1 takes one of item 3, and item 2 takes two more. Two of the three are in stock, so one
  // is made from five of item 4. The gold is 100 + 10 + 1 = 111.
  EXPECT_EQ(CheckOneKeyComp(tables, 1, {{3, 2}, {4, 9}}), (Requirement{{{3, 2}, {4, 5}}, 111}));
  // Four of item 4 are one too few for the missing item 3, and a plan is whole or nothing.
  EXPECT_EQ(CheckOneKeyComp(tables, 1, {{3, 2}, {4, 4}}), std::nullopt);
  // Looser than the plan, since each material is judged against the full stock by itself: item 3
  // needs one of the two, and item 2 needs both, though together they need three.
  EXPECT_TRUE(CanSupplyRecipe(tables, 1, {{3, 2}}));
  EXPECT_FALSE(CanSupplyRecipe(tables, 1, {{3, 1}, {4, 4}}));

  const ItemCounts ready = {{2, 1}, {3, 1}};
  // With every direct material in hand there is nothing to make first, so this plan is empty and
  // PlanCompose gives the recipe's own cost instead.
  EXPECT_EQ(CheckOneKeyComp(tables, 1, ready), std::nullopt);
  EXPECT_EQ(PlanCompose(tables, 1, ready), (Requirement{ready, 100}));
  // Item 4 is only a material and has no recipe.
  EXPECT_EQ(PlanCompose(tables, 4, ready), std::nullopt);
}

TEST_F(ItemRulesTest, ACircularRecipeIsRefused) {
  EXPECT_THROW(useItems(R"({"Item": {"1": {"ManuRequirement": {"item": {"1": 1}}}}})"), Error);
}

TEST_F(ItemRulesTest, EnchantLevelsAreThoseReached) {
  // spent is the total of points put in since level 0, and crystal is the price of filling the
  // piece up from there; it is 0 once the piece is full.
  struct Case {
    int typeId, level, exp, spent, crystal;
  };
  for (const Case& piece : {Case{kPurple, 0, 0, 0, 536}, Case{kPurple, 2, 30, 190, 413}, Case{kPurple, 4, 0, 620, 207},
                            Case{kPurple, 5, 500, 1120, 0}, Case{kWhite, 0, 4, 4, 3}, Case{kOrange, 0, 0, 0, 1549}}) {
    const EquipmentSaveData data{.TypeId = piece.typeId, .Exp = piece.exp, .Level = piece.level};
    EXPECT_EQ(GetFumoPointTotal(tables, data), piece.spent);
    EXPECT_EQ(GetFumoOneTouchCost(tables, data), piece.crystal);

    // The way back: the same total fed to a new piece must give the same level and rest. Points
    // that just reach a level leave 0 over, as 620 does at level 4, but the top level keeps its
    // full 500.
    EquipmentSaveData fed{.TypeId = piece.typeId};
    AddFumoPoints(tables, fed, piece.spent);
    EXPECT_EQ(fed, data);
  }
  EquipmentSaveData overfed{.TypeId = kBlue, .Exp = 10, .Level = 1};
  // Growth stops at level 3 with 80, and the rest of the 5000 is dropped.
  AddFumoPoints(tables, overfed, 5000);
  EXPECT_EQ(overfed, (EquipmentSaveData{.TypeId = kBlue, .Exp = 80, .Level = 3}));
  EXPECT_THROW(GetFumoOneTouchCost(tables, {.TypeId = kWhite, .Exp = 11}), Error);
}

TEST_F(ItemRulesTest, PricesAndRefundsEnchantPoints) {
  const EquipmentSaveData piece{.TypeId = kBlue};
  EXPECT_EQ(QuoteFumo(tables, piece, {{1013, 2}})->gold, 3000);
  // One entry that cannot be used, or a count below zero, voids the whole quote instead of being
  // skipped.
  EXPECT_FALSE(QuoteFumo(tables, piece, {{1013, 2}, {1001, 1}}));
  EXPECT_FALSE(QuoteFumo(tables, piece, {{1013, -1}}));
  // Points beyond the top are lost and cost nothing, so the price shown and the price charged are one figure.
  const FumoQuote few = *QuoteFumo(tables, piece, {{1013, 2}});
  const FumoQuote many = *QuoteFumo(tables, piece, {{1013, 1000}});
  EXPECT_EQ(many.points, few.points * 500);
  // points still counts all that was offered, while the gold is the price of one point times the
  // points that the piece lacks.
  EXPECT_EQ(many.gold, few.gold / few.points * MissingFumoPoints(tables, piece));

  // Too few points for any item give an empty map, not items with a count of 0.
  EXPECT_EQ(GetFumoReturn(tables, 39), ItemCounts());
  EXPECT_EQ(GetFumoReturn(tables, 1120), (ItemCounts{{1014, 4}, {1013, 22}}));
  EXPECT_EQ(GetFumoReturn(tables, 1690), (ItemCounts{{1015, 1}, {1014, 5}, {1013, 27}}));
}

TEST(ShopRulesTest, RefreshesFollowTheDayAndTheLadder) {
  // The price keys are steps: the price is that of the smallest key not below the count, so a
  // third refresh is priced by key 4. A count of 0 is free.
  const ShopRuleRow rule{.RefreshPrice = {{2, 20}, {4, 50}}, .RefreshTime = {9, 21}};
  EXPECT_EQ(GetRefreshMoney(rule, 0), 0);
  EXPECT_EQ(GetRefreshMoney(rule, 2), 20);
  EXPECT_EQ(GetRefreshMoney(rule, 3), 50);

  const ShopSaveData shop{.RefreshTime = 1000, .RefreshCount = 3, .AutoRefreshTime = 2000};
  // The count holds only if the last refresh is not earlier than the time given; one second later
  // it starts again from 0.
  EXPECT_EQ(GetRefreshCount(shop, 1000), 3);
  EXPECT_EQ(GetRefreshCount(shop, 1001), 0);
  // Two causes make a refresh due: the set time has passed, where the very second does not count
  // yet, or the last refresh lies before the last argument.
  EXPECT_FALSE(IsAutoRefreshDue(shop, 2000, 1000));
  EXPECT_TRUE(IsAutoRefreshDue(shop, 2001, 1000));
  EXPECT_TRUE(IsAutoRefreshDue(shop, 1500, 1001));

  // The epoch began at 8 o'clock by the shops' clock.
  EXPECT_EQ(NextAutoRefreshTime(rule, 0), 3600);
  // The next time is strictly later than now: at 9 o'clock exactly it is 21 o'clock, and at 21
  // exactly it is 9 o'clock the next day.
  EXPECT_EQ(NextAutoRefreshTime(rule, 3600), 13 * 3600);
  EXPECT_EQ(NextAutoRefreshTime(rule, 13 * 3600), 25 * 3600);
}

TEST_F(ItemRulesTest, EveryShopFillsItsSlotsAtEveryLevel) {
  for (const auto& [shop, rule] : tables.Get<SellTable>().Rule) {
    size_t slots = 0;
    for (const auto& [group, count] : rule.Slots) slots += static_cast<size_t>(count);
    for (int level = 1; level <= 100; ++level) {
      std::set<int> rows;
      // The chooser takes the first candidate each time, so the stock does not depend on chance.
      // Collecting the rows in a set makes a row that fills two slots show up as a missing one.
      for (const auto& [index, slot] : StockShop(tables, shop, level, [](size_t) { return size_t{0}; })) {
        EXPECT_LE(tables.Get<SellTable>().GetShopInfoByType(shop).At(slot.infoIndex).LowerLimit, level);
        rows.insert(slot.infoIndex);
      }
      ASSERT_EQ(rows.size(), slots) << NameOf(shop) << " at level " << level;
    }
  }
}

}  // namespace
}  // namespace tormelix
