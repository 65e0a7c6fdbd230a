/*
 * Drives the enchanting window by touches and compares three views of one price: what the window
 * shows, what the server's save loses and what the client's wallet holds afterwards. The fixture's
 * save fixes the amounts and points, so the sums can be worked out by hand. The tests choose the
 * captain and slot 1, then pay for picked materials in gas, or in crystal for the one-touch
 * button. One test leaves the chosen piece instead and checks that the picks and their price go
 * with it.
 */
#include "hero_test.h"
#include "player/equipment.h"
#include "screens/hero/equipment_enchant.h"

namespace tormelix {
namespace {

// The captain at quality 2 wears 412001 (quality 2: thresholds 20 and 40, 120 gas a point) in slot 1, and nothing in
// slot 2. A second hero wears nothing.
class EnchantTest : public HeroTest {
 protected:
  static constexpr int kSecond = 1301;

  void SetUp() override {
    LogIn([](UserSaveData& save) {
      save.Level = 40;
      save.VipLevel = 8;  // Where one touch opens.
      RoleSaveData& captain = save.Role[kCaptain];
      captain.Quality = 2;
      captain.Equipment[1] = {.SId = "piece", .UserId = save.Id, .RoleId = kCaptain, .TypeId = 412001, .EquipPos = 1};
      save.Role[kSecond] = {.SId = "second", .UserId = save.Id, .TypeId = kSecond, .Level = 10};
      save.Item[1013] = {.UserId = save.Id, .TypeId = 1013, .Amount = 5};  // 10 points each.
      save.Item[1014] = {.UserId = save.Id, .TypeId = 1014, .Amount = 1};  // 60 points.
    });
  }
};

TEST_F(EnchantTest, ThePriceShownCountsPointsUpToTheTopAndIsThePriceTaken) {
  FEATURES::Open(FEATURES::Window{"EQUIPMENT_ENCHANT"});
  Wait("ui_enchantment_panel:panel.btn_exit");
  const auto window = EQUIPMENT_ENCHANT::GetInstance();
  ASSERT_TRUE(window);
  window->ChooseHero(kCaptain);
  Frames(2);
  Tap("ui_enchantment_panel:panel.equip_show.equipment_1");
  Frames(2);
  ASSERT_EQ(window->GetChosenSlot(), 1);

  const std::string dust = "ui_enchantment_material_grid@1:item";
  const std::string crystal = "ui_enchantment_material_grid@2:item";
  for (int i = 0; i < 3; ++i) Tap(dust);
  // Three dusts are 30 points: 20 fill the first threshold and the other 10 count towards the
  // second, which takes 40.
  EXPECT_EQ(window->GetShownExp(), 10);
  EXPECT_EQ(window->GetTarget(), 40);
  EXPECT_EQ(window->GetPrice(), 30 * 120);
  // 30 + 60 would be 90 points, but the two thresholds together take 60, so the price stops at 60
  // * 120 = 7200.
  Tap(crystal);
  EXPECT_TRUE(window->IsFull());
  EXPECT_EQ(window->GetShownExp(), 40);
  EXPECT_EQ(window->GetPrice(), 60 * 120) << "the points beyond the top cost nothing";
  Tap("ui_enchantment_material_grid@2:btn_reduce");
  EXPECT_FALSE(window->IsFull());
  EXPECT_EQ(window->GetPrice(), 30 * 120);
  Shot("enchant.png");

  // Read before the touch, so that the check is on the difference and holds whatever gas the save
  // starts with.
  const int64_t gas = OnServer([](server::Context& c) { return c.save.AmountOf(ResourceType::mRESOURCE_TYPE_GAS); });
  Tap("ui_enchantment_panel:panel.enchantment_info.btn_enchant");
  WaitUntil([&] { return Hero()->GetEquipment(1)->GetLevel() == 1; }, "the enchanted piece");
  EXPECT_EQ(OnServer([](server::Context& c) { return c.save.AmountOf(ResourceType::mRESOURCE_TYPE_GAS); }),
            gas - 30 * 120);
  EXPECT_EQ(USER::GetPlayer().GetGold(), gas - 30 * 120);
}

// The panel then shows no piece, so the materials must not go on building a price for the piece chosen before.
TEST_F(EnchantTest, ChoosingAnotherHeroOrAnEmptySlotDropsThePicks) {
  FEATURES::Open(FEATURES::Window{"EQUIPMENT_ENCHANT"});
  Wait("ui_enchantment_panel:panel.btn_exit");
  const auto window = EQUIPMENT_ENCHANT::GetInstance();
  const std::string dust = "ui_enchantment_material_grid@1:item";
  const std::string price = "ui_enchantment_panel:panel.enchantment_info.cost.cost_number";
  struct Case {
    std::string_view leave;
    std::function<void()> away;
  };
  const Case cases[] = {
      {"another hero", [&] { window->ChooseHero(kSecond); }},
      {"an empty slot",
       [&] {
         Tap("ui_enchantment_panel:panel.equip_show.equipment_2");
         Expect(kTip, "尚未装备！");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leave);
    // Each round chooses hero and piece afresh, since the first round ends on the other hero with
    // no slot chosen.
    window->ChooseHero(kCaptain);
    Frames(2);
    Tap("ui_enchantment_panel:panel.equip_show.equipment_1");
    Frames(2);
    Tap(dust);
    Tap(dust);
    // Without a price standing here, the zero checked after leaving would prove nothing.
    ASSERT_EQ(window->GetPrice(), 20 * 120);

    c.away();
    Frames(2);
    EXPECT_EQ(window->GetChosenSlot(), 0);
    EXPECT_TRUE(window->GetPicks().empty());
    EXPECT_EQ(TextOf(price), "0");
    // With no piece chosen, a touch on a material must be refused with a tip and add no pick.
    Tap(dust);
    Expect(kTip, "请选择角色和装备！");
    EXPECT_TRUE(window->GetPicks().empty());
    EXPECT_EQ(window->GetPrice(), 0);
    EXPECT_EQ(TextOf(price), "0");
  }
}

TEST_F(EnchantTest, AtVipEightOneTouchRaisesThePieceToTheTopForTheCrystalShown) {
  FEATURES::Open(FEATURES::Window{"EQUIPMENT_ENCHANT"});
  Wait("ui_enchantment_panel:panel.btn_exit");
  const auto window = EQUIPMENT_ENCHANT::GetInstance();
  window->ChooseHero(kCaptain);
  Frames(2);
  Tap("ui_enchantment_panel:panel.equip_show.equipment_1");
  Frames(2);
  // The price comes from the label, so that what is taken is held against what the player saw. A
  // zero would let the balance checks pass with nothing taken.
  const int price = std::stoi(TextOf("ui_enchantment_panel:panel.enchantment_info.all_cost.cost_number"));
  ASSERT_GT(price, 0);
  const int64_t crystal =
      OnServer([](server::Context& c) { return c.save.AmountOf(ResourceType::mRESOURCE_TYPE_SPAR); });

  Tap("ui_enchantment_panel:panel.enchantment_info.btn_enchant_all");
  // Quality 2 has two thresholds, so level 2 is the top.
  WaitUntil([&] { return Hero()->GetEquipment(1)->GetLevel() == 2; }, "the piece at its quality's top");
  EXPECT_EQ(OnServer([](server::Context& c) { return c.save.AmountOf(ResourceType::mRESOURCE_TYPE_SPAR); }),
            crystal - price);
  EXPECT_EQ(USER::GetPlayer().GetCash(), crystal - price);
  Frames(10);
  Tap("ui_enchantment_panel:panel.enchantment_info.btn_enchant_all");
  Expect(kTip, "装备附魔已达到顶级！");
}

}  // namespace
}  // namespace tormelix
