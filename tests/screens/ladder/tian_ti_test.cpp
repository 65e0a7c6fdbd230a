/*
 * Plays the ladder screen against the local server, with the player's day prepared there before
 * the screen loads. A single visit then goes from no challenges left and a running cooldown,
 * through paying to clear it and buying more, to a refusal that depends on rank alone. The steps
 * build on each other, so their order matters.
 */
#include "screens/ladder/tian_ti.h"

#include "engine/director.h"
#include "screens/ladder/planet.h"
#include "screens/ladder/tian_ti_window.h"
#include "server/ladder/ladder.h"
#include "support/logged_in_test.h"

namespace tormelix {
namespace {

class LadderTest : public LoggedInTest {
 protected:
  // A player of the ladder's level, at a VIP level that may buy challenges and clear the cooldown, whose day stands so.
  TIAN_TI_WINDOW::clsWindow& Enter(server::LadderDay day) {
    LogIn([](UserSaveData& save) {
      save.Level = 10;
      save.VipLevel = 3;
      save.ResourceMap[ResourceType::mRESOURCE_TYPE_SPAR] = 100000;
    });
    // The caller gives CooldownEnd relative to now: 300 becomes 300 past the server's present
    // time. This has to be stored before LoadUI, so that the screen meets the prepared day.
    GetServer().EditPlayer("captain", [&](server::Context& context) {
      day.Day = context.clock.DayBegin(context.now);
      day.CooldownEnd += context.now;
      context.Keep(day);
    });
    const auto scene = New<SCENE::clsScene>();
    SCENE::ReplaceScene(*scene);
    TIAN_TI::LoadUI(*scene, [] {});
    Wait("ui_tian_ti_panel:panel.btn_arrange");
    // The planets are built, and the spiral has turned to the player's own.
    Frames(120);
    return *TIAN_TI::GetInstance();
  }

  void TapRank(TIAN_TI_WINDOW::clsWindow& window, int rank) {
    PLANET::clsWidget* planet = window.GetPlanetWidgetByRank(rank);
    // A rank may have no planet on the spiral. The assertion leaves only this helper, not the test
    // that called it.
    ASSERT_TRUE(planet) << rank;
    const engine::Vec2 at = planet->GetBtnStarWidget().GetWorldBounds().Center();
    Tap(fmt::format("{},{}", at.x, at.y));
  }
};

TEST_F(LadderTest, TheOwnPlanetOpensWhateverIsLeftAndBoughtChallengesCountAtOnce) {
  TIAN_TI_WINDOW::clsWindow& window = Enter({.FightTimes = 5, .CooldownEnd = 300});
  Expect("ui_tian_ti_panel:surplus_panel.surplus", "0");
  EXPECT_TRUE(window.Child("btn_start").IsVisible());
  EXPECT_TRUE(window.Child("surplus_panel.btn_buy").IsVisible());
  const int own = window.GetSelfRank().value_or(0);
  // The taps below use the neighbouring ranks, and own - 1 must still be a rank.
  ASSERT_GT(own, 1);

  TapRank(window, own);
  Expect("ui_tian_ti_own:panel.ranking", std::to_string(own));
  Tap("ui_tian_ti_own:panel.btn_close");
  WaitGone("ui_tian_ti_own:");
  // A better rank would be a fair target, so the refusal comes from the used-up challenges.
  TapRank(window, own - 1);
  Expect(kTip, "挑战次数已用完！");

  Tap("ui_tian_ti_panel:btn_start");
  Tap("ui_tian_ti_clearcd:panel.btn_ok");
  WaitUntil([&] { return !window.Child("btn_start").IsVisible(); }, "the cooldown cleared");
  EXPECT_LT(USER::GetPlayer().GetResourceByType(mRESOURCE_TYPE_SPAR), 100000);

  Tap("ui_tian_ti_panel:surplus_panel.btn_buy");
  Tap("ui_tian_ti_addtime:panel.btn_ok");
  Expect("ui_tian_ti_panel:surplus_panel.surplus", "5");
  EXPECT_FALSE(window.Child("surplus_panel.btn_buy").IsVisible());
  EXPECT_EQ(window.GetCountDown(), 0);

  // Five challenges are left and the cooldown is over by now, so only the lower rank can be the
  // reason for this refusal.
  TapRank(window, own + 1);
  Expect(kTip, "您不能挑战排名低于您的舰队。");
}

}  // namespace
}  // namespace tormelix
