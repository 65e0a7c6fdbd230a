// A screen test that plays the campaign through real touches.
#pragma once

#include "content/rules/campaign.h"
#include "core/import.h"
#include "player/chart_task.h"
#include "screens/common/gameplay_entry.h"
#include "support/logged_in_test.h"

namespace tormelix {

// Plays the campaign from log-in to a battle's result by touching named widgets, as a player
// would. LogInAs comes first because it writes the save; EnterCampaign then opens the chart, and
// the button helpers turn ids into touch targets through the chart table. StartFirstBattle,
// FightUntil and CloseResults follow in that order, each going on from the screen the one before
// it leaves. What a battle changed is read back through Progress or from the screen.
class CampaignTest : public LoggedInTest {
 protected:
  using LoggedInTest::LoggedInTest;

  static constexpr int kBeyondTheChart = 999999;
  static constexpr std::string_view kAttack = "ui_fight_info_pve:panel.info_pve_panel.btn_fight";
  static constexpr std::string_view kSweepOnce = "ui_fight_info_pve:panel.info_pve_panel.sweep_panel.btn_sweep_once";
  static constexpr std::string_view kConfirmTeam = "fight_ui_arrange:set_bg.btn_enter";
  static constexpr std::string_view kVictory = "ui_fight_results_win:", kDefeat = "ui_fight_results_fail:";
  static constexpr std::string_view kTalk = "ui_newbie_talk:";

  // Every planet before these two has three stars on its track.
  struct Veteran {
    int level = 1;
    int normal = 10101;
    int ace = 0;
    int vip = 0;
  };

  // The heroes are of the player's level.
  void LogInAs(Veteran veteran) {
    LogIn([veteran, &chart = GImport<ChartTable>()](UserSaveData& save) {
      ChartTracks tracks = save.Chart();
      for (const auto& [tag, until] :
           {std::pair{ChartTag::TAG_NORMAL, veteran.normal}, {ChartTag::TAG_ACE, veteran.ace}}) {
        // The bound is exclusive: with normal at 10103, planets 10101 and 10102 are recorded as
        // won and 10103 comes next. The default ace of 0 records nothing.
        for (const auto& [planetId, row] : chart.Planet) {
          if (planetId < until) RecordWin(chart, tracks, tag, planetId, kFullPlanetStars);
        }
      }
      // The wins were recorded in a local copy, so without this call the save would keep its old
      // tracks.
      SetTracks(save, tracks);
      save.Level = veteran.level;
      save.VipLevel = veteran.vip;
      for (auto& [typeId, role] : save.Role) role.Level = veteran.level;
    });
    Frames(40);
  }

  void EnterCampaign(std::string mode = "CHAPTER_LAYER") {
    UNIVERSE::EnterGameplayScene({.CutScene = true, .DoTouch = std::move(mode)});
    Frames(40);
  }

  static int Progress(ChartTag tag = ChartTag::TAG_NORMAL) { return CHART_TASK::GetTask()->GetProgress(tag); }

  static std::string TargetIn(const std::string& jsonPath, const std::string& path) {
    // The layout's name is the file's name without folder and extension: "ui/ui_paotu_pass_1.json"
    // with "map.btn" gives "ui_paotu_pass_1:map.btn". Without a slash, npos + 1 wraps to 0 and the
    // name starts at the first character.
    const size_t start = jsonPath.rfind('/') + 1;
    return fmt::format("{}:{}", jsonPath.substr(start, jsonPath.rfind('.') - start), path);
  }
  static std::string NebulaButton(int nebularId) {
    const ChartTable& chart = GImport<ChartTable>();
    const NebularRow& nebula = chart.Nebular.At(nebularId);
    return TargetIn(chart.Chapter.At(nebula.ChapterId).JsonPath, nebula.UIName);
  }
  static std::string PlanetButton(int planetId) {
    const ChartTable& chart = GImport<ChartTable>();
    const PlanetRow& planet = chart.Planet.At(planetId);
    return TargetIn(chart.Nebular.At(planet.Nebular).JsonPath, planet.UIName);
  }

  // From the planet's window into the battle, for a player whose plan is still empty.
  void StartFirstBattle() {
    Tap(kAttack);
    Play("steps deploy_first_fleet");
    Tap(kConfirmTeam);
    Wait("fight_ui_canvas:");
  }

  // Casts the hero's skill and reads the story until `end` shows, or else a result. Answers the lines that were told.
  std::vector<std::string> FightUntil(std::string_view end = kVictory) {
    constexpr std::string_view kSkill = "ui_fight_skill_button:panel.btn_use_skill";
    constexpr int kMostRounds = 600, kFramesARound = 20;
    std::vector<std::string> lines;
    // The bound of 600 rounds of 20 frames, 12000 in all, ends the loop even if no result comes,
    // so a caller has to check what is shown afterwards.
    for (int round = 0; round < kMostRounds && !IsShown(end) && !IsShown(kVictory) && !IsShown(kDefeat); ++round) {
      if (IsShown(kTalk)) {
        // The text is read before the tap, which may close the line or bring the next one.
        lines.push_back(TextOf(kTalk));
        Tap("ui_newbie_talk:img");
      } else if (IsShown(kSkill)) {
        Tap(kSkill);
      }
      Frames(kFramesARound);
    }
    return lines;
  }

  // Closes the result, and whatever opens with it or after it.
  void CloseResults() {
    constexpr std::string_view kButtons[] = {"ui_common_reward_msg:panel.layout.btn_ok",
                                             "ui_hero_char_upgrade:panel.btn_close",
                                             "ui_fight_results_win:win_panel.reward_panel.btn_close",
                                             "ui_fight_results_fail:fail_panel.msg_panel.btn_close"};
    // The 30 frames run before each check, so a window that opens a little after the last one
    // closed is still found.
    for (Frames(30); WINDOW_BASE::GetActivedWindow(); Frames(30)) {
      // The order of the list decides: a reward or level-up window shown together with the result
      // is closed before it.
      const auto button = std::ranges::find_if(kButtons, [this](auto target) { return IsShown(target); });
      if (button == std::end(kButtons)) Fail("an unexpected window is open:\n" + Tree());
      Tap(*button);
    }
  }
};

}  // namespace tormelix
