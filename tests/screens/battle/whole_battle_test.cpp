// From the planet's window through the set-up and the battle to its result, by touches alone.
#include <gmock/gmock.h>

#include "battle/fight/battle.h"
#include "screens/battle/hud/ui_battle.h"
#include "screens/battle/setup/team_panel.h"
#include "screens/campaign/campaign_test.h"

namespace tormelix {
namespace {

constexpr int kCaptain = 1101, kSoldier = 2101, kMedic = 2110, kMeteors = 51002;
constexpr int kNebula = 103, kPlanet = 10301;

std::string setUp(std::string_view path) { return fmt::format("fight_ui_arrange:set_bg.{}", path); }

class WholeBattleTest : public CampaignTest {
 protected:
  WholeBattleTest() {
    LogIn([&chart = GImport<ChartTable>()](UserSaveData& save) {
      ChartTracks tracks = save.Chart();
      for (const auto& [planetId, row] : chart.Planet) {
        // The target planet itself counts as won too, so its button can be tapped from the start.
        if (planetId <= kPlanet) RecordWin(chart, tracks, ChartTag::TAG_NORMAL, planetId, kFullPlanetStars);
      }
      SetTracks(save, tracks);
      save.Level = 12;
      save.Role[kMedic] = {.SId = "medic", .TypeId = kMedic};
      // Runs after the medic is added, so that it is raised to level 12 with the rest.
      for (auto& [typeId, role] : save.Role) role.Level = save.Level;
      save.StarSkillGrades = {{kMeteors, 1}};
    });
    Frames(40);
    EnterCampaign();
    Tap(NebulaButton(kNebula));
    openSetUp();
  }

  // Used both for the first visit and for coming back after a battle. The extra frames let the
  // panel settle before deploy reads positions from it.
  void openSetUp() {
    Tap(PlanetButton(kPlanet));
    Tap(kAttack);
    Wait(kConfirmTeam);
    Frames(40);
  }

  // Drags the first role of the list until its middle lies on a cell, or so far behind the cell's middle.
  void deploy(std::string_view cell, double behind = 0) {
    const auto panel = TEAM_PANEL::GetInstance();
    const engine::Rect list = panel->Child("set_bg.fighter_slider.slider_bg").GetWorldBounds();
    const engine::Rect target = panel->Child(fmt::format("set_bg.grid_panel.gridTable.{}", cell)).GetWorldBounds();
    // The offset is counted in cell widths: with behind at 0.5 and a cell 80 wide, the drag ends
    // 40 left of the cell's middle.
    Drag(fmt::format("{},{}", list.Center().x, list.Top() - 50),
         fmt::format("{},{}", target.Center().x - behind * target.width, target.Center().y));
  }

  void tab(std::string_view path) {
    Tap(setUp(path));
    Frames(2);
  }
};

TEST_F(WholeBattleTest, AFleetIsArrangedLedToVictoryAndFoundAgain) {
  // Since deploy takes whichever role heads the list, the right tab has to be chosen before each
  // kind of unit.
  deploy("grid_2_3", 0.5);
  tab("fighter_slider.btn_ren");
  // Names count from zero, row first, and the last column holds the lowest cells: grid_2_4 is cell
  // 3 and grid_2_3 is cell 8. By the same count grid_0_0 is cell 21, the locked one.
  for (const auto cell : {"grid_1_4", "grid_2_4", "grid_3_4", "grid_0_0"}) deploy(cell);
  // Both floors share the same cell names, so without this switch the medic would be dropped on
  // the ground; in the air grid_2_4 is cell 28.
  tab("grid_panel.btn_kong");
  deploy("grid_2_4", 0.5);
  Tap(setUp("skill_bg.sj_skill1"));
  Tap("wnd_star_skill:btn_set");
  Tap("star_skill:set_bg.select_skills.selected_bg.btn_ok");
  WaitGone("star_skill:");
  const BattleArray plan{{{2, kSoldier}, {3, kSoldier}, {4, kSoldier}, {8, kCaptain}, {28, kMedic}},
                         {{1, {kMeteors, 1}}}};
  EXPECT_EQ(TEAM_PANEL::GetInstance()->GetBattleArray(), plan) << "the locked cell has refused its soldier";

  Tap(kConfirmTeam);
  Expect("ui_common_loading:map.update_panel.percent", "100%");
  Wait("fight_ui_canvas:");
  const auto battle = Ref(&BATTLE::Current());
  // The cast to a reference and at both throw on a mismatch, so a wrong layer or an empty button
  // list ends the test here instead of going on with a bad pointer.
  const auto button = dynamic_cast<UI_BATTLE::clsBattleUI&>(battle->GetUILayer()).GetHeroSkillWidgetList().at(0);
  WaitUntil([&] { return button->IsEffectShown(); }, "the captain's skill");
  Tap("ui_fight_skill_button@1:panel.btn_use_skill");
  WaitUntil([&] { return battle->GetPauseCount() == 1; }, "its bullet time");

  // The exit dialog is opened while the bullet time still holds its pause, and returning from it
  // must let the fight run on to its end.
  Tap("fight_ui_canvas:exitBg.btn_exit");
  Tap("ui_fight_timeout:panel.btn_return");
  FightUntil();
  Frames(150);
  Tap("ui_fight_results_win:win_panel.reward_panel.btn_data");
  // The three soldiers of the plan are counted together in one entry.
  Expect("ui_fight_hurt:panel.own_panel", "x3个");
  Tap("ui_fight_hurt:panel.btn_close");
  CloseResults();

  openSetUp();
  // The panel has been opened anew, so the plan must have outlived the battle.
  EXPECT_EQ(TEAM_PANEL::GetInstance()->GetBattleArray(), plan);
}

TEST_F(WholeBattleTest, ALoneSoldierLosesTriesAgainAndQuits) {
  // Unlike the fuller team of the other test, this one brings up a message box that has to be
  // accepted before the battle starts.
  const auto confirmDespiteTheWarning = [this] {
    Tap(kConfirmTeam);
    Tap("ui_msg_box_modal:bg.btn2_bg.btn_ok");
    Wait("fight_ui_canvas:");
  };
  tab("fighter_slider.btn_ren");
  deploy("grid_2_4");
  confirmDespiteTheWarning();
  FightUntil();
  Tap("ui_fight_results_fail:fail_panel.msg_panel.btn_replay");

  // Replay leads back to the set-up with the soldier still in place, so nothing is deployed again.
  confirmDespiteTheWarning();
  Tap("fight_ui_canvas:exitBg.btn_exit");
  Tap("ui_fight_timeout:panel.btn_exit");
  Wait(PlanetButton(kPlanet));
  // Gives a late victory window time to appear; checking at once could pass too early.
  Frames(60);
  EXPECT_FALSE(IsShown(kVictory));
}

}  // namespace
}  // namespace tormelix
