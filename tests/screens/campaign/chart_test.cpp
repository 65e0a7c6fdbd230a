// The pager, its pages and the nebula screen.
#include <gmock/gmock.h>

#include <ranges>

#include "core/hook.h"
#include "core/step_hook.h"
#include "engine/director.h"
#include "screens/campaign/campaign_test.h"
#include "screens/campaign/chapter_layer.h"
#include "screens/campaign/chart_chapter_widget.h"
#include "screens/common/guide_anchors.h"
#include "screens/main/main_scene.h"

namespace tormelix {
namespace {

using testing::ElementsAre;

// Walks the chart's chapter pages, nebula maps and both tracks from saves placed at chosen points,
// and checks what is open, marked, refused or claimed there. The tests mostly touch the screen and
// read titles and tips, and look into the live page or map where touches cannot tell enough.
// Chapter titles carry the track's name, so one text shows both which page is up and which track
// it belongs to. Since a page or map has to exist before it can be asked about, the order of taps
// matters throughout.
constexpr std::string_view kChapter = "ui_paotu_panel:title_panel.title";
constexpr std::string_view kPrevChapter = "ui_paotu_panel:btn_left", kNextChapter = "ui_paotu_panel:btn_right";
constexpr std::string_view kNormalTab = "ui_paotu_panel:title_panel.btn_pt";
constexpr std::string_view kAceTab = "ui_paotu_panel:title_panel.btn_jy";
constexpr std::string_view kNebula = "ui_paotu_constellation:title_panel.title";
constexpr std::string_view kNextNebula = "ui_paotu_constellation:btn_right";
constexpr std::string_view kCloseNebula = "ui_paotu_constellation:btn_close";
constexpr std::string_view kClaim = "ui_paotu_constellation:reward_panel.get_reward";

class ChartScreenTest : public CampaignTest {
 protected:
  static bool isTouchable(std::string_view layout, std::string_view path) {
    // The found layout is dereferenced at once, so it must already be open.
    return GUIDE_ANCHORS::Find(layout)->Child(path).IsTouchable();
  }

  static std::vector<int> markedNebulae(int chapterId) {
    const auto* page = CHAPTER_LAYER::GetInstance()->GetChapterObjByIdx(chapterId);
    std::vector<int> marked;
    for (const int nebularId : GImport<ChartTable>().NebulaeOf(chapterId)) {
      const size_t markers = page->GetNebularCBtnByNebularId(nebularId)->Get("number").GetChildren().size();
      // The id goes in once per marker, so a nebula with two markers appears twice.
      // ElementsAre(101) therefore checks the place and that there is a single marker.
      marked.insert(marked.end(), markers, nebularId);
    }
    return marked;
  }

  void turn(std::string_view button, std::string_view title) {
    Tap(button);
    // Lets the page come to rest before its title is read. Where the way is closed, callers pass
    // the title of the page they are on, which shows that it stayed.
    Frames(30);
    Expect(kChapter, title);
  }
};

TEST_F(ChartScreenTest, ANewPlayerHasOneWay) {
  LogInAs({});
  // The ace page is requested although a new player has no ace tab; the title at the end shows
  // that the normal track was opened instead.
  EnterCampaign("CHAPTER_LAYER_ACE");
  EXPECT_FALSE(IsShown(kAceTab));
  for (const auto arrow : {"btn_left", "btn_right"}) EXPECT_FALSE(isTouchable("ui_paotu_panel", arrow));
  EXPECT_FALSE(isTouchable("ui_paotu_pass_1", "map.btn_haitunzuo"));
  EXPECT_THAT(markedNebulae(1), ElementsAre(101));

  Tap(NebulaButton(101));
  Tap(kClaim);
  Expect(kTip, "您尚未彻底征服这个星座！");
  EXPECT_FALSE(IsShown(kChapter));
  EXPECT_FALSE(isTouchable("ui_paotu_tianyingzuo", "galaxy_panel.btn_fight_2"));
  EXPECT_FALSE(isTouchable("ui_paotu_constellation", "btn_right"));
  Tap(kCloseNebula);
  Expect(kChapter, "第一章【普通】");
}

TEST_F(ChartScreenTest, EveryStepOfTheGuideFindsItsTargetInItsFinalPlace) {
  using S = GUIDE_STEP;
  LogInAs({.level = 20, .normal = 30408});
  std::vector<std::string> heard;
  std::vector<engine::Vec2> places;
  // Registers a one-time hook for each step, runs the action that should trigger them, then
  // compares the names heard with those expected, in any order. Each hook also notes where the
  // target stood at that moment, so a step announced while its page is still moving fails.
  const auto awaitSteps = [&](const std::vector<GuideStepName>& steps, const char* layout, const char* path,
                              const std::function<void()>& action) {
    const auto place = [=] { return GUIDE_ANCHORS::Find(layout)->Child(path).GetWorldBounds().Center(); };
    std::vector<std::string> names;
    for (const GuideStepName step : steps) {
      names.emplace_back(step.Name());
      // The step is captured by value because the loop variable is gone by the time the hook runs.
      HOOK::AddOnceStepHook(step, HOOK::WaitKey(GuideEngine::Optional, step.Name()), [&, step] {
        heard.emplace_back(step.Name());
        places.push_back(place());
      });
    }
    action();
    Frames(40);
    // The exchange empties the list as it is checked, so the next call starts with nothing heard;
    // the places below are emptied the same way.
    EXPECT_THAT(std::exchange(heard, {}), testing::UnorderedElementsAreArray(names));
    // Each() would accept an empty list, so this check relies on the one above to prove that the
    // hooks ran.
    EXPECT_THAT(std::exchange(places, {}), testing::Each(place())) << layout;
  };
  awaitSteps({S::StartFB_2, S::SecondBattle_2, S::ThirdBattle_3, S::FourthBattle_3, S::FifthBattle_3,
              S::ArrangeJujishou_2, S::SetStarSkill_2, S::ArrangeNewYiLiaoJi_2, S::StartHeroic_2, S::ArrangeFuwen_2},
             "ui_paotu_pass_3", "map.btn_tianlangzuo", [this] { EnterCampaign(); });
  awaitSteps(
      {S::ArrangeNewYiLiaoJi_3, S::StartFB_3, S::SecondBattle_3, S::ThirdBattle_4, S::FourthBattle_4, S::FifthBattle_4,
       S::ArrangeJujishou_3, S::SetStarSkill_3, S::StartHeroic_5, S::StartHeroic_2, S::ArrangeFuwen_3},
      "ui_paotu_tianlangzuo", "galaxy_panel.btn_fight_8", [this] { Tap(NebulaButton(304)); });
  // StartHeroic_2 is awaited for the third time, with a third target. Its hook runs once, so each
  // call has to register it again.
  awaitSteps({S::StartHeroic_2}, "ui_paotu_panel", "title_panel.btn_jy", [this] { Tap(kCloseNebula); });
  awaitSteps({S::StartHeroic_8}, "ui_paotu_pass_1", "map.btn_tianyingzuo", [this] { Tap(kAceTab); });
  Tap(kNormalTab);
  Tap(NebulaButton(301));
  awaitSteps({S::StarskillUpGrade_7}, "ui_paotu_constellation", "btn_close", [this] { Tap(kClaim); });
}

// The HUD's menu column, once opened, stands at the screen's right edge over both maps: the arrows keep clear of it.
TEST_F(ChartScreenTest, TheArrowsStandClearOfTheOpenMenuColumn) {
  LogInAs({});
  const auto main = New<SCENE::clsScene>();
  SCENE::ReplaceScene(*main);
  MAIN_SCENE::LoadUI(*main);
  Frames(3);
  EnterCampaign();
  Tap("ui_main:btn_panel.btn_flex");
  Frames(30);
  const engine::Rect column = BoundsOf("ui_main:btn_panel.right_panel");
  const auto clear = [&](std::string_view arrow) {
    const engine::Rect box = BoundsOf(arrow);
    // One free side is enough: the box may end left of the column, start above its top or end
    // below its bottom. Touching edges count as clear.
    return box.Right() <= column.x || box.y >= column.Top() || box.Top() <= column.y;
  };
  for (const std::string_view arrow : {kPrevChapter, kNextChapter}) EXPECT_TRUE(clear(arrow)) << arrow;
  Tap(NebulaButton(101));
  Frames(30);
  for (const std::string_view arrow : {std::string_view("ui_paotu_constellation:btn_left"), kNextNebula}) {
    EXPECT_TRUE(clear(arrow)) << arrow;
  }
}

TEST_F(ChartScreenTest, TheLastWinOfAChapterOpensTheWayOnAndTheAceTrack) {
  LogInAs({.level = 60, .normal = 10406});
  EnterCampaign();
  Tap(NebulaButton(104));
  Tap(PlanetButton(10406));
  StartFirstBattle();
  FightUntil();
  CloseResults();
  Tap(kCloseNebula);
  Wait(kAceTab);
  // 10406 is the last planet of chapter 1, so once it is won the next one, 20101, carries the
  // marker on page 2 and page 1 has none.
  EXPECT_THAT(markedNebulae(1), ElementsAre());
  turn(kNextChapter, "第二章【普通】");
  EXPECT_THAT(markedNebulae(2), ElementsAre(201));
}

TEST_F(ChartScreenTest, APlanetsEffectShowsOnceItIsReached) {
  LogInAs({.normal = 10108});
  EnterCampaign();
  Tap(NebulaButton(101));
  const auto map = CHART_NEBULAR_LAYER::GetNebularInstance();
  const auto shown = [&] {
    return std::ranges::count_if(map->Child("galaxy_panel").GetChildren(), &engine::Node::IsVisible);
  };
  const auto before = shown();
  // Moves the open map on from 10108 to 10109 directly, without a battle, so that the one node
  // more in the count can come from nothing but the progress.
  map->UpdateProgress(10109);
  EXPECT_EQ(shown(), before + 1);
}

TEST_F(ChartScreenTest, TheWayToAClosedChapterSaysWhatWouldOpenIt) {
  // Both tracks stand at the start of chapter 2 and are stopped for different reasons: the normal
  // one by level 9 where 10 is needed, the ace one because the normal track has not yet been
  // through that chapter.
  LogInAs({.level = 9, .normal = 20101, .ace = 20101});
  EnterCampaign();
  turn(kNextChapter, "第一章【普通】");
  Expect(kTip, "第二章10级开启");
  turn(kAceTab, "第一章【精英】");
  turn(kNextChapter, "第一章【精英】");
  Expect(kTip, "普通副本通关后才能解锁精英副本");

  for (const auto& [tab, tip] :
       {std::pair{kAceTab, "普通副本通关后才能解锁精英副本"}, {kNormalTab, "第二章10级开启"}}) {
    // The last tip has to be gone first, or the Expect below could be met by the old text.
    WaitGone(kTip);
    Tap(tab);
    Frames(2);
    Tap(NebulaButton(104));
    // Nebula 104 is the last of chapter 1, so the arrow would cross into the closed chapter and
    // must give the same reason as the pager does.
    Tap(kNextNebula);
    Expect(kTip, tip);
    Tap(kCloseNebula);
  }
}

TEST_F(ChartScreenTest, PagesAreBuiltAsTheyAreNearedAndEachTrackKeepsItsPlace) {
  LogInAs({.level = 30, .normal = 40201, .ace = 20201});
  EnterCampaign();
  Expect(kChapter, "第四章【普通】");
  // Progress at 40201 opens the pager on chapter 4, and its neighbour has no page until the drag
  // brings it near.
  EXPECT_FALSE(CHAPTER_LAYER::GetInstance()->GetChapterObjByIdx(3));
  // Dragging 600 to the right pulls the chapter on the left into view.
  Drag("300,120", "900,120");
  Frames(120);
  Expect(kChapter, "第三章【普通】");
  const auto page = CHART_CHAPTER_WIDGET::GetInstanceByNebularUIName("map.btn_tianlangzuo");
  // The page must settle in the middle of the visible screen, not merely be the one whose title is
  // shown.
  EXPECT_NEAR(page->GetCProto().GetWorldBounds().Center().x, GetDirector().GetVisibleSize().Center().x, 0.01);
  EXPECT_THAT(markedNebulae(3), ElementsAre());

  turn(kAceTab, "第二章【精英】");
  EXPECT_THAT(markedNebulae(2), ElementsAre(202));
  // The test still holds the released page.
  EXPECT_FALSE(CHART_CHAPTER_WIDGET::GetInstanceByNebularUIName("map.btn_tianlangzuo"));
  turn(kPrevChapter, "第一章【精英】");
  // The normal track was left on chapter 3 and the ace track is now on chapter 1. Switching back
  // and forth must return to these pages and not to the chapters of the tracks' progress, 4 and 2.
  turn(kNormalTab, "第三章【普通】");
  turn(kAceTab, "第一章【精英】");
}

TEST_F(ChartScreenTest, WithBothTracksFinishedTheAceArrowStillGoesOn) {
  // With nothing left to win there is no next planet to open on, and the pager starts on the last
  // chapter: one step back gives the seventeenth.
  LogInAs({.level = 90, .normal = kBeyondTheChart, .ace = kBeyondTheChart});
  EnterCampaign("CHAPTER_LAYER_ACE");
  turn(kPrevChapter, "第十七章【精英】");
  turn(kNormalTab, "第十八章【普通】");
  turn(kAceTab, "第十七章【精英】");
  turn(kNextChapter, "第十八章【精英】");
  EXPECT_FALSE(IsShown(kTip));
}

TEST_F(ChartScreenTest, SteppingCrossesChaptersAClaimTakesTheBoxAwayAndLeavingLeavesNothing) {
  LogInAs({.level = 12, .normal = 20102});
  // Counted before the chart is opened, so that anything the chart leaves alive after closing
  // shows up as a higher count at the end.
  const size_t objects = CountObjectsBeforeWindows();
  EnterCampaign();
  turn(kPrevChapter, "第一章【普通】");
  const std::string box = NebulaButton(104) + ".name.reward";
  Wait(box);
  Tap(NebulaButton(104));
  Tap(kClaim);
  Expect(kTip, "恭喜您获得5个科技点数！");
  EXPECT_FALSE(IsShown(kClaim));

  // The nebula after 104 belongs to chapter 2, so closing it must reveal that chapter's page,
  // although the nebula screen was entered from chapter 1.
  Tap(kNextNebula);
  Expect(kNebula, "水蛇座【普通】");
  Tap(kCloseNebula);
  Expect(kChapter, "第二章【普通】");
  turn(kPrevChapter, "第一章【普通】");
  EXPECT_FALSE(IsShown(box));
  // The claim was for 104 alone; the unclaimed box on 103 has to stay.
  EXPECT_TRUE(IsShown(NebulaButton(103) + ".name.reward"));

  Tap("ui_paotu_panel:btn_close");
  Frames(120);
  EXPECT_FALSE(CHAPTER_LAYER::GetInstance());
  EXPECT_EQ(CountObjects(), objects);
}

// On the narrowest screen, where the arrows come closest to the planets.
class WholeChartTest : public CampaignTest {
 protected:
  WholeChartTest() : CampaignTest({.width = 1080, .height = 720}) {}
};

TEST_F(WholeChartTest, ATapInTheMiddleOfEveryPlanetReachesIt) {
  LogInAs({.level = 90, .normal = kBeyondTheChart});
  EnterCampaign();
  const ChartTable& chart = GImport<ChartTable>();
  // Starts on the last nebula and walks back with the left arrow, in step with the reversed loop.
  // Expect on the title catches the two drifting apart.
  Tap(NebulaButton(chart.Nebular.rbegin()->first));
  Frames(15);
  for (const auto& [nebularId, nebula] : std::views::reverse(chart.Nebular)) {
    Expect(kNebula, nebula.Name + "【普通】");
    const auto map = CHART_NEBULAR_LAYER::GetNebularInstance();
    for (const int planetId : chart.PlanetsOf(nebularId)) {
      const PlanetRow& planet = chart.Planet.At(planetId);
      const engine::Vec2 middle = map->Child(planet.UIName).GetWorldBounds().Center();
      // Taps a point on the screen and not the widget's path, so anything lying over the planet's
      // middle would take the touch and the wrong title, or none, would follow.
      Tap(fmt::format("{:.0f},{:.0f}", middle.x, middle.y));
      // An ASSERT, because the next line closes the active window and needs one to be there.
      ASSERT_EQ(TextOf("ui_fight_info_pve:panel.title"), fmt::format("{}【普通】·{}", nebula.Name, planet.Name));
      WINDOW_BASE::GetActivedWindow()->Close();
    }
    if (chart.GetPrevNebularId(nebularId)) Tap("ui_paotu_constellation:btn_left");
  }
}

}  // namespace
}  // namespace tormelix
