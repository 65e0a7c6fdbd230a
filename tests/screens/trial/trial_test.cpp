/*
 * Plays the trial map through touches: which zones are open, what a closed zone shows, and what
 * happens when a battle is left early. A test logs in with a chosen level, enters the mode and
 * then reads the panel both through its own methods and through the nodes drawn on it. The panel
 * is a single instance that the mode creates and its close button ends. The battle test goes on
 * through difficulty, team and fight, and returns to the team by the replay.
 */
#include "screens/trial/trial.h"

#include <gmock/gmock.h>

#include "screens/battle/setup/team_panel.h"
#include "screens/campaign/campaign_test.h"

namespace tormelix {
namespace {

using testing::ElementsAre;

class TrialTest : public CampaignTest {
 protected:
  // The reference is good until the panel is closed, after which GetInstance gives null.
  TRIAL::clsTrial& Enter() {
    EnterMode(TRIAL::LoadUI);
    return *TRIAL::GetInstance();
  }

  // Counts the doors drawn under a zone's button, where 0 is no door and 2 would be a doubled one.
  // The letter fills both places: "z" gives map.btn_z.effect_z.
  static size_t DoorsOf(const TRIAL::clsTrial& map, std::string_view letter) {
    return map.Child(fmt::format("map.btn_{0}.effect_{0}", letter)).GetChildren().size();
  }
  static bool IsDimmed(const TRIAL::clsTrial& map, std::string_view letter) {
    return map.Child(fmt::format("map.btn_{}", letter)).IsDimmed();
  }
};

TEST_F(TrialTest, OpenZonesGetADoorUntilTheirWinsAreSpentAndARedrawStacksNothing) {
  // The first day of the driver's clock is a Wednesday: the roraved zone is open, and it needs level 25.
  LogIn([](UserSaveData& save) { save.Level = 20; });
  TRIAL::clsTrial& map = Enter();
  // Three zones are open by the day, but just two can be entered at level 20. The one that needs
  // level 25 stays dimmed and has no door.
  EXPECT_THAT(map.GetOpenTrial(), ElementsAre(1, 2, 5));
  EXPECT_THAT(TRIAL::GetOpenTrialGate(), ElementsAre("btn_z", "btn_x"));
  EXPECT_EQ(DoorsOf(map, "z"), 1u);
  EXPECT_EQ(DoorsOf(map, "s"), 0u) << "above the player's level";
  EXPECT_TRUE(IsDimmed(map, "s"));
  EXPECT_TRUE(IsShown("ui_shilian_panel:map.title_s_2"));
  EXPECT_TRUE(IsDimmed(map, "r")) << "closed today";

  // Three wins use up the zone's limit, so its door goes and a tap brings a message instead of the
  // difficulties.
  map.UpdateFinishTimes(1, 3);
  EXPECT_EQ(DoorsOf(map, "z"), 0u);
  EXPECT_TRUE(IsDimmed(map, "z"));
  Tap("ui_shilian_panel:map.btn_z");
  Expect("ui_msg_box_modeless:", "今天的次数已用完！");

  // The redraw asks the server again, so the spent zone has its door back and nothing is doubled.
  map.Redraw(std::vector<int>{1, 2});
  Settle();
  EXPECT_EQ(DoorsOf(map, "z"), 1u);
  EXPECT_EQ(DoorsOf(map, "x"), 1u);
  EXPECT_FALSE(IsDimmed(map, "z"));
  EXPECT_THAT(TRIAL::GetOpenTrialGate(), ElementsAre("btn_z", "btn_x"));
  Tap("ui_shilian_panel:btn_close");
  EXPECT_EQ(TRIAL::GetInstance(), nullptr);
}

TEST_F(TrialTest, AClosedZoneShowsItsRewardsInRowsOfSix) {
  LogIn([](UserSaveData& save) { save.Level = 30; });
  Enter();
  Tap("ui_shilian_panel:map.btn_c");
  Expect("ui_shilian_desc:panel.title", "虫族试炼");
  EXPECT_TRUE(IsShown("ui_shilian_desc:panel.reward_item_2"));
  // A bare point, not a widget: touching the screen there closes the window.
  Tap("40,600");
  WaitGone("ui_shilian_desc:");
}

TEST_F(TrialTest, ABattleLeftEarlyIsLostAndItsReplaySetsUpTheTeamAgain) {
  // Far enough into the campaign for a battle to be left.
  LogInAs({.level = 20, .normal = 10201});
  TRIAL::clsTrial& map = Enter();
  Tap("ui_shilian_panel:map.btn_z");
  Tap("ui_shilian_difficulty:panel.btn_lv_1");
  Tap(kAttack);
  Wait(kConfirmTeam);
  Frames(40);
  Play("steps deploy_first_fleet");
  Tap(kConfirmTeam);
  // Leaving may be offered directly or behind a message box, so the wait ends on either one, and
  // the box is answered before the exit is tapped.
  WaitUntil([this] { return IsShown("fight_ui_canvas:exitBg.btn_exit") || IsShown("ui_msg_box_modal:"); });
  if (IsShown("ui_msg_box_modal:")) Tap("ui_msg_box_modal:bg.btn2_bg.btn_ok");
  Tap("fight_ui_canvas:exitBg.btn_exit");
  Tap("ui_fight_timeout:panel.btn_exit");

  Wait("ui_fight_results_fail:fail_panel.msg_panel.btn_replay");
  // The limit of zone 1 is still the full 3, so the lost battle has not used up a try.
  EXPECT_EQ(map.GetTimesLimit().at(1), 3) << "nothing is reported";
  Tap("ui_fight_results_fail:fail_panel.msg_panel.btn_replay");
  Wait(kConfirmTeam);
  EXPECT_NE(TEAM_PANEL::GetInstance(), nullptr);
}

}  // namespace
}  // namespace tormelix
