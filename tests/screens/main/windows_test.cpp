/*
 * Plays out three window flows of the main scene through taps, and checks the labels shown against
 * the player's own numbers: buying energy until the day's count is spent, a gas shortfall that
 * leads to the purchase window, and a level-up window held back by another one. Each test first
 * arrives at the main scene, two of them with an edited save.
 */
#include "core/import.h"
#include "screens/main/main_scene_test.h"
#include "screens/main/windows/purchase_windows.h"

namespace tormelix {
namespace {

using MainWindowsTest = MainSceneTest;

TEST_F(MainWindowsTest, SellsEnergyUpToTheDaysLimit) {
  USER::clsUser& user = Arrive([](UserSaveData& save) { save.ResourceMap[ResourceType::mRESOURCE_TYPE_SPAR] = 10000; });
  const int limit = user.CheckEnergyBuyCnt().limit;
  ASSERT_GT(limit, 0);
  Tap("ui_main:money_panel.btn_dongli.btn_add");
  int energy = user.GetEnergy();
  for (int n = 1; n <= limit; ++n) {
    // The window stays open between purchases, so before tap n it must already show the price of
    // purchase n.
    Expect("ui_main_buy_energy:panel.price", std::to_string(USER::GetBuyEnergyInfo(n)->Cash));
    Tap("ui_main_buy_energy:panel.btn_ok");
    Expect("ui_main_buy_energy:panel.residue", std::to_string(limit - n));
    energy += USER::GetBuyEnergyInfo(n)->Energy;
  }
  Expect("ui_main:money_panel.btn_dongli.dongli", fmt::format("{}/{}", energy, user.GetEnergyLimit()));
  EXPECT_FALSE(WINDOW_BASE::GetActivedWindow()->Child("panel.btn_ok").IsTouchable());
}

TEST_F(MainWindowsTest, AGasShortageLeadsToItsPurchase) {
  USER::clsUser& user = Arrive();
  const int64_t gas = user.GetGold();
  // One more than the player holds, so the check is bound to fall short.
  user.CheckGold(gas + 1);
  Tap("ui_msg_box_modal:bg.btn2_bg.btn_ok");
  Tap("ui_main_buy_money:panel.btn_ok");
  Settle();
  EXPECT_GE(user.GetGold(), gas + USER::GetBuyGoldInfo(1)->Gold);
  EXPECT_TRUE(BUY_GOLD::GetInstance());
  Tap("ui_main_buy_money:panel.btn_cancel");
  EXPECT_FALSE(BUY_GOLD::GetInstance());
}

TEST_F(MainWindowsTest, ALevelUpWaitsItsTurnAndSpansAllItsLevels) {
  USER::clsUser& user = Arrive([](UserSaveData& save) { save.Level = 9; });
  Overhear({HOOK::HookType::BackToMainLayer});
  BUY_GOLD::Open();
  user.SetLevel(11);
  user.SetEnergy(200);
  Frames(10);
  EXPECT_FALSE(IsShown("ui_hero_char_upgrade:"));
  Tap("ui_main_buy_money:panel.btn_cancel");

  Wait("ui_hero_char_upgrade:");
  const auto& levels = GImport<UserTable>().Level;
  const std::string rows = TextOf("ui_hero_char_upgrade:panel.scrollview");
  EXPECT_THAT(rows, testing::StartsWith("舰队等级：|9|11|"));
  // The row's starting figure is worked back from 200 by taking off what levels 9 and 10 add, the
  // two levels passed on the way to 11.
  EXPECT_THAT(rows, testing::EndsWith(fmt::format("当前动力：|{}|200|开放功能：|{}",
                                                  200 - levels.At(9).EnergyAdd - levels.At(10).EnergyAdd,
                                                  *levels.At(10).Describe)));
  Tap("ui_hero_char_upgrade:panel.btn_close");
  EXPECT_THAT(TakeHeard(), testing::ElementsAre("BackToMainLayer"));
}

}  // namespace
}  // namespace tormelix
