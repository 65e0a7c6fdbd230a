#include "screens/blackhole/blackhole.h"

#include <gmock/gmock.h>

#include "screens/battle/setup/team_panel.h"
#include "screens/campaign/campaign_test.h"

namespace tormelix {
namespace {

constexpr std::string_view kMode = "ui_black_hole_mode:", kResult = "ui_black_hole_result:";
constexpr double kHalfADay = 12 * 60 * 60 + 60;

class BlackHoleTest : public CampaignTest {
 protected:
  void Enter() { scene_ = EnterMode(BLACKHOLE::LoadUI); }

  // The server's record of the player's day, as of now.
  void SetToday(int times, std::optional<int> rift = std::nullopt) {
    GetServer().EditPlayer("captain", [&](server::Context& context) {
      const int64_t day = context.clock.DayBegin(context.now);
      Value::Map ledger{{"Day", day}, {"ReadDay", day}, {"Times", times}};
      if (rift) ledger.emplace_back("RiftType", *rift);
      context.ledgers.Set("blackhole", ledger);
    });
  }

  void OpenRift(std::string_view panel) {
    Tap(fmt::format("ui_black_hole_main:{}", panel));
    Wait(fmt::format("{}panel.btn_ok", kMode));
  }

  // From the rift window into the boss battle.
  void Fight(bool firstTime) {
    Tap(fmt::format("{}panel.btn_ok", kMode));
    Wait(kConfirmTeam);
    Frames(40);
    if (firstTime) Play("steps deploy_first_fleet");
    Tap(kConfirmTeam);
    WaitUntil([this] { return IsShown("fight_ui_canvas:exitBg.btn_exit") || IsShown("ui_msg_box_modal:"); });
    if (IsShown("ui_msg_box_modal:")) Tap("ui_msg_box_modal:bg.btn2_bg.btn_ok");
  }
  void Leave() {
    Tap("fight_ui_canvas:exitBg.btn_exit");
    Tap("ui_fight_timeout:panel.btn_exit");
  }

  bool IsBackOnThePanel() { return SCENE::GetRunningScene() == scene_ && !IsShown(kResult) && !IsShown(kMode); }

  std::shared_ptr<SCENE::clsScene> scene_;
};

TEST_F(BlackHoleTest, TheDaysRiftHoldsThePlayerAndSpentAttemptsStartNoFight) {
  LogIn([](UserSaveData& save) { save.Level = 28; });
  SetToday(3, BLACKHOLE::VIRA_RIFT);
  Enter();
  EXPECT_TRUE(IsShown("ui_black_hole_main:ruradu_panel.lock"));
  EXPECT_FALSE(IsShown("ui_black_hole_main:vira_panel.lock"));
  Tap("ui_black_hole_main:ruradu_panel");
  Expect(kTip, "舰长，舰队已深陷虫族黑洞,今日无法逃脱！");
  EXPECT_FALSE(IsShown(kMode));

  OpenRift("vira_panel");
  EXPECT_EQ(TextOf("ui_black_hole_mode:panel.times.value"), "0/3");
  EXPECT_TRUE(IsShown("ui_black_hole_mode:panel.rank.none"));
  EXPECT_FALSE(IsShown("ui_black_hole_mode:panel.rank.value"));
  Tap("ui_black_hole_mode:panel.btn_ok");
  WaitGone(kMode);
  Expect(kTip, "今日挑战次数已用完！");
  Frames(10);
  EXPECT_EQ(TEAM_PANEL::GetInstance(), nullptr);
}

TEST_F(BlackHoleTest, AResetTakesTheNewDayFirstAndIsNotAskedForWithoutTheSpar) {
  LogIn([](UserSaveData& save) {
    save.Level = 28;
    save.VipLevel = 6;
    save.ResourceMap[ResourceType::mRESOURCE_TYPE_SPAR] = 199;
  });
  SetToday(0, BLACKHOLE::VIRA_RIFT);
  Enter();
  EXPECT_TRUE(IsShown("ui_black_hole_main:ruradu_panel.lock"));
  OpenRift("vira_panel");

  // The day turns while the window is open: the reset's question brings the panel the new day.
  AdvanceClock(kHalfADay);
  Tap("ui_black_hole_mode:panel.btn_restart");
  Expect("ui_msg_box_modal:bg.scrollview.text",
         "您现在尚未消耗挑战次数，暂时不需要重置。请问您是否确定仍然花费200晶石继续重置吗？");
  EXPECT_FALSE(IsShown("ui_black_hole_main:ruradu_panel.lock"));
  Tap("ui_msg_box_modal:bg.btn2_bg.btn_ok");
  Expect("ui_msg_box_modal:", "晶石不够，是否去充值？");
  EXPECT_TRUE(IsShown("ui_black_hole_mode:panel.btn_restart")) << "nothing was sent, so nothing closed the window";
}

TEST_F(BlackHoleTest, EveryAttemptIsReportedAndOnlyAnAnswerLeavesTheBattlefieldStanding) {
  // Far enough into the campaign for a battle to be left.
  LogInAs({.level = 28, .normal = 10201});
  Enter();
  OpenRift("ruradu_panel");
  EXPECT_TRUE(IsShown("ui_black_hole_mode:panel.rank.none"));

  // An attempt that ends on the next day does not count: the panel starts the day over, whatever is pressed.
  Fight(true);
  AdvanceClock(kHalfADay);
  Leave();
  Tap(fmt::format("{}panel.btn_replay", kResult));
  Expect(kTip, "真抱歉！黑洞已刷新！");
  EXPECT_TRUE(IsBackOnThePanel());
  EXPECT_EQ(TEAM_PANEL::GetInstance(), nullptr);
  EXPECT_EQ(BLACKHOLE::GetInstance()->GetUserData()->Times.value_or(0), 0);

  // Meanwhile the day's attempts have been spent elsewhere: the report is refused, and the picture of the battlefield
  // goes with the battle.
  OpenRift("ruradu_panel");
  EXPECT_EQ(TextOf("ui_black_hole_mode:panel.times.value"), "3/3");
  SetToday(3, BLACKHOLE::RURADU_RIFT);
  Fight(false);
  Leave();
  Expect(kTip, "今日挑战次数已用完！");
  Settle();
  EXPECT_TRUE(IsBackOnThePanel());
}

}  // namespace
}  // namespace tormelix
