/*
 * Opens the windows that end a battle in a logged-in client and reads back their texts, pictures
 * and callbacks. Callbacks append words to one shared list, so a single comparison shows both what
 * ran and in what order. Rewards and damage figures are built by hand, and their sums, sorting and
 * rounding are checked in the text on screen. The statistics test also counts objects before and
 * after, which catches a window that leaves something behind.
 */
#include <gmock/gmock.h>

#include "core/hook.h"
#include "core/step_hook.h"
#include "drive/target.h"
#include "engine/director.h"
#include "engine/widgets/bars.h"
#include "net/network.h"
#include "player/item.h"
#include "screens/battle/result/damage_info_window.h"
#include "screens/battle/result/fight_fail_window.h"
#include "screens/battle/result/fight_win_window.h"
#include "screens/battle/result/tian_ti_result.h"
#include "screens/common/features.h"
#include "screens/common/item_float_desc_widget.h"
#include "support/logged_in_test.h"

namespace tormelix {
namespace {

using testing::ElementsAre;

class ResultTest : public LoggedInTest {
 protected:
  // Makes a callback that appends its word to the shared list. It holds the fixture's pointer, so
  // nothing may call it once the test is over.
  std::function<void()> note(std::string what) {
    return [this, what] { happened.push_back(what); };
  }

  static std::string won(std::string_view control) {
    return fmt::format("ui_fight_results_win:win_panel.reward_panel.{}", control);
  }

  // The first child of a star is its lit picture, whose visibility counts as 0 or 1. A star
  // without children would throw at the lookup instead of counting as dark.
  static int countLitStars(const FIGHT_WIN_WINDOW::clsWindow& window) {
    int lit = 0;
    for (const engine::NodePtr& socket : window.Child("win_panel.assess_star_panel").GetChildren()) {
      for (const engine::NodePtr& star : socket->GetChildren()) lit += star->GetChildren().at(0)->IsVisible();
    }
    return lit;
  }

  std::vector<std::string> happened;
};

TEST_F(ResultTest, AVictoryShowsItsGainsAndLightsItsStarsInTurn) {
  LogIn();
  TypedRewardMap reward{.resource = {{ResourceType::mRESOURCE_TYPE_GAS, 900}}, .teamExp = 30};
  // The wanted quality follows from how many items are already taken, so the six come out as 1, 2,
  // 3, 1, 2, 3 and the window has sorting to do.
  for (const auto& [id, row] : ITEM::GetItemDatas()) {
    if (reward.item.size() < 6 && row.Quality == 1 + static_cast<int>(reward.item.size()) % 3) reward.item[id] = 1;
  }
  const auto window = FIGHT_WIN_WINDOW::CreateByRewardMap(2, 0.25, 9, reward);
  window->SetUserExp(120);
  window->Open();
  // The reward's 30 and the 120 set on the window are shown as one sum.
  Expect(won("add_exp"), "150");
  Expect(won("add_money"), "900");
  Expect(won("death"), "25%");

  std::vector<std::vector<int>> qualities;
  for (const engine::NodePtr& row : window->Child("win_panel.reward_panel.reward_item").GetChildren()) {
    qualities.emplace_back();
    for (const engine::NodePtr& cell : row->Get("layout").GetChildren()) {
      const int item = PROTO::GetObjByCProto<ITEM_FLOAT_DESC_WIDGET::clsItemGrid>(cell.get())->GetItemType();
      qualities.back().push_back(ITEM::GetItemInfo(item)->Quality);
    }
  }
  // Best quality first and five cells to a row, so the sixth item starts a second row.
  EXPECT_THAT(qualities, ElementsAre(ElementsAre(3, 3, 2, 2, 1), ElementsAre(1)));

  WaitUntil([&] { return window->GetHasOpened(); });
  const engine::Vec2 rest = window->GetPosition();
  // Two stars were earned: none is lit 30 frames in, one more at each of the next two looks, and
  // the last look proves that no third follows.
  for (const int lit : {0, 1, 2, 2}) {
    Frames(30);
    EXPECT_EQ(countLitStars(*window), lit);
  }
  EXPECT_NEAR(window->GetPosition().y, rest.y, 1e-6) << "the shakes end where they began";
}

TEST_F(ResultTest, AVictoryTellsTheGuideThenItsMakerThenThePlayer) {
  USER::clsUser& player = LogIn([](UserSaveData& save) { save.CurrentNewbieEvent = "SecondBattle"; });
  for (const auto& event :
       {FIGHT_WIN_WINDOW::EVENT_WINDOW_CLOSE_FIGHT_WIN, FIGHT_WIN_WINDOW::EVENT_WINDOW_CLOSE_REPLAY}) {
    EVENT::AddEventListener(nullptr, player, event, [this, event](const FIGHT_WIN_WINDOW::Planet& planet) {
      happened.push_back(fmt::format("{} {}", event.name, planet.planetId.value()));
    });
  }
  // The first window uses this hook up, so the second opens with no guide's word and no report
  // under way.
  HOOK::AddOnceStepHook(GUIDE_STEP::SecondBattle_6, "test", note("guide"));
  HOOK::AddStepHook(GUIDE_STEP::UseEquip_8, "test", note("next step"));
  // Notes whether a reply is still due at the moment of opening, which shows that the guide ran
  // first and its step was already being reported.
  const auto extra = [&] { happened.push_back(NETWORK::IsAwaitingReply() ? "opened, reporting" : "opened"); };
  for (const std::string_view button : {"btn_close", "btn_relay"}) {
    const auto window = FIGHT_WIN_WINDOW::Create(3, 0, 0, 0, 1, {}, note("close"), note("replay"), extra);
    window->SetPlanetId(10101);
    window->Open();
    WaitUntil([&] { return window->GetHasOpened(); });
    Settle();
    Tap(won(button));
    Frames(150);
  }
  // In both rounds the callback given at creation comes before the event that outside listeners
  // hear.
  EXPECT_THAT(happened,
              ElementsAre("guide", "opened, reporting", "next step", "close", "EVENT_WINDOW_CLOSE_FIGHT_WIN 10101",
                          "opened", "replay", "EVENT_WINDOW_CLOSE_REPLAY 10101"));
}

TEST_F(ResultTest, TheZodiacShowsAScoreAndTheFirstPlanetsHaveNoReplay) {
  LogIn([](UserSaveData& save) { SetTracks(save, {.Normal = {.Progress = 10106}}); });
  const auto window = FIGHT_WIN_WINDOW::Create(3, 0, 0, 0, 1);
  window->ConfigForZodiac(87);
  window->Open();
  Frames(120);
  Expect("ui_fight_results_win:win_panel.assess_star_zodiac.grade_number", "87");
  // Three stars are passed in, yet the score takes their place and none lights up.
  EXPECT_EQ(countLitStars(*window), 0);
  EXPECT_FALSE(IsShown(won("btn_relay")));
  EXPECT_TRUE(IsShown(won("btn_data")));
  // Being drawn and being touchable are separate here: the data button shows, but no touch gets to
  // it.
  EXPECT_FALSE(drive::Target(won("btn_data")).Reach(GetDirector()));
  Shot("battle_victory_zodiac.png");
}

TEST_F(ResultTest, ADefeatsShortcutsCloseItBeforeTheCampOpens) {
  // Both targets only record, so the test sees the request without a real camp opening. The second
  // receives the tab's name and notes that.
  FEATURES::Register(FEATURES::Window{"SUMMON_CAMP_WINDOW"}, note("camp"));
  FEATURES::Register(FEATURES::Feature<std::string_view>{"SUMMON_CAMP_WINDOW.tab"},
                     [&](std::string_view tab) { happened.emplace_back(tab); });
  for (const std::string_view button : {"starskill", "evolve", "replay", "close"}) {
    FIGHT_FAIL_WINDOW::Open(note("close"), note("replay"));
    Frames(10);
    EXPECT_FALSE(IsShown("ui_fight_results_fail:fail_panel.msg_panel.btn_data"));
    Tap(fmt::format("ui_fight_results_fail:fail_panel.msg_panel.btn_{}", button));
  }
  // By tap: starskill gives close and then its tab, evolve gives close and then the camp, while
  // replay and close give one word each, so a replay does not also report a close.
  EXPECT_THAT(happened, ElementsAre("close", "starskill", "close", "camp", "replay", "close"));
}

TEST_F(ResultTest, TheStatisticsListSkillsFirstAndScaleToTheGreatestDamage) {
  const DamageInfoMap statistics{
      {Camp::CAMP_ATTACK,
       {.WarriorsDmg = {{1101, {.Amount = 1, .Damage = 40}}, {2101, {.Amount = 3, .Damage = 1234.9}}}}},
      {Camp::CAMP_DEFEND,
       {.WarriorsDmg = {{3101, {.Amount = 2, .Damage = 5000}}}, .SkillsDmg = {{51001, {.Damage = 100}}}}}};
  const size_t objects = CountObjectsBeforeWindows();
  BATTLE_DAMAGEINFO_WINDOW::Open(statistics);
  Frames(32);
  std::vector<std::string> rows;
  for (const std::string_view row : {"own@1", "own@2", "enemy@1", "enemy@2"}) {
    engine::Node& node = *drive::Target(fmt::format("ui_fight_hurt_{}:", row)).Find(GetDirector());
    rows.push_back(fmt::format("{} {} {}%", node.Get<engine::Widget>("number").GetText(),
                               node.Get<engine::Widget>("hurt").GetText(),
                               node.Get<engine::ProgressBar>("progressbar_bg.progressbar").GetPercent()));
  }
  // Both camps share one scale, 5000: 1234.9 gives 24.698 and 40 gives 0.8, cut down to 24 and 0.
  // Within a camp warriors go by falling damage, but the skill stands above a warrior with fifty
  // times its damage, and it has no number to show.
  EXPECT_THAT(rows, ElementsAre("x3个 1234 24%", "x1个 40 0%", " 100 2%", "x2个 5000 100%"));
  Tap("5,5");
  WaitGone("ui_fight_hurt:");
  EXPECT_EQ(CountObjects(), objects);
}

// The greatest damage fills its bar whole, whatever its fraction: 847433.8895034958 x 100 / itself falls short of 100.
TEST_F(ResultTest, TheGreatestDamageFillsItsBarWhole) {
  BATTLE_DAMAGEINFO_WINDOW::Open(
      DamageInfoMap{{Camp::CAMP_ATTACK, {.WarriorsDmg = {{1101, {.Amount = 1, .Damage = 847433.8895034958}}}}}});
  Frames(32);
  engine::Node& row = *drive::Target("ui_fight_hurt_own@1:").Find(GetDirector());
  // Percents are cut to whole numbers, so a quotient a hair under 100 would show as 99.
  EXPECT_EQ(row.Get<engine::ProgressBar>("progressbar_bg.progressbar").GetPercent(), 100);
  EXPECT_EQ(row.Get<engine::Widget>("hurt").GetText(), "847433");
}

TEST_F(ResultTest, TheLaddersResultsOpenOverWhatIsShowing) {
  const auto win = TIAN_TI_WIN::Create(87, 120);
  // Even an empty map makes the data button usable; the defeat window below gets none and shows no
  // such button.
  win->SetDamageDataBtnEnabled(DamageInfoMap{});
  win->Open();
  Frames(10);
  Expect("ui_tian_ti_result_win:panel.ranking_new", "87");
  Expect("ui_tian_ti_result_win:panel.ranking", "120");
  Shot("ladder_win.png");
  Tap("ui_tian_ti_result_win:panel.btn_data");
  Tap("ui_fight_hurt:panel.btn_close");

  TIAN_TI_FAIL::Create(120)->Open();
  Expect("ui_tian_ti_result_fail:panel.ranking", "120");
  EXPECT_TRUE(IsShown("ui_tian_ti_result_win:panel"));
  EXPECT_FALSE(IsShown("ui_tian_ti_result_fail:panel.btn_data"));
  win->Close();
  Frames(10);
  Shot("ladder_fail.png");
}

}  // namespace
}  // namespace tormelix
