/*
 * Tests the ruins mode from its bare arithmetic up to whole walks made by taps. The first tests
 * call functions without a log-in; the later ones log in and, where they need a run, put it on the
 * player before the mode is entered, because the map is built from it. The model, the managers of
 * ruins, lines and events, and the map are then reached as single instances, which leaving the
 * mode takes down. Positions grow upwards, so a ruin is below the header when its top is no higher
 * than the lower edge of the top bar.
 */
#include "screens/ruins/lost_ruins.h"

#include <gmock/gmock.h>

#include "core/time.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "screens/ruins/events.h"
#include "screens/ruins/lines.h"
#include "screens/ruins/model.h"
#include "screens/ruins/ruins.h"
#include "screens/ruins/ruins_main.h"
#include "screens/ruins/utils.h"
#include "screens/ruins/window.h"
#include "support/logged_in_test.h"

namespace tormelix {
namespace {

using testing::ElementsAre;

TEST(LostRuinsUtilsTest, TheMapStaysOnScreenAndAnEdgeCountsAsOutside) {
  // The map is larger than the screen, so its offset may run from 1280 - 3200 = -1920 to 0 across,
  // and from 720 - 1800 = -1080 to 0 upwards.
  const engine::Size screen{1280, 720}, map{3200, 1800};
  struct Case {
    engine::Vec2 offset;
    bool inside;
    engine::Vec2 clamped;
  };
  // The flag and the position are judged apart. An offset right on an edge is kept as it is but
  // still reported as outside, and in the last case only x is pulled back while y stays at -200.
  for (const auto& [offset, inside, clamped] :
       {Case{{-100, -100}, true, {-100, -100}}, Case{{0, -100}, false, {0, -100}}, Case{{30, 40}, false, {0, 0}},
        Case{{-1920, -1080}, false, {-1920, -1080}}, Case{{-5000, -200}, false, {-1920, -200}}}) {
    const UTILS::Clamped result = UTILS::PosInRegion(offset, screen, map);
    EXPECT_EQ(result.inside, inside) << offset.x << "," << offset.y;
    EXPECT_EQ(result.position.x, clamped.x);
    EXPECT_EQ(result.position.y, clamped.y);
  }
}

TEST(LostRuinsUtilsTest, AFlingIsCappedAndQuarteredAndNoTimeGivesNoSpeed) {
  // A quarter of 8000 would be 2000, so the 1000 expected below comes from the cap. Each axis
  // keeps its own sign.
  const engine::Vec2 fast = UTILS::FlingSpeed({80, -80}, 0.01);  // 8000 points a second.
  EXPECT_EQ(fast.x, 1000);
  EXPECT_EQ(fast.y, -1000);
  // 10 points in 0.05 seconds are 200 a second, a quarter of which is 50, well under the cap.
  const engine::Vec2 slow = UTILS::FlingSpeed({10, 0}, 0.05);
  EXPECT_EQ(slow.x, 50);
  EXPECT_EQ(slow.y, 0);
  // No time between two touches would mean a division by zero; the speed is then 0.
  EXPECT_EQ(UTILS::FlingSpeed({50, 50}, 0).x, 0);
}

TEST(LostRuinsUtilsTest, AGridIdIsColumnTimesTheMaskPlusRow) {
  // 40 columns of 80 points by 24 rows of 75.
  const UTILS::clsMakeGrid grid(3200, 1800, 40, 24);
  // 1203 is column 12 and row 3. Both are counted from 1, so the cell begins 11 columns and 2 rows
  // in, at 880 and 150, and its centre lies half a cell further, at 920 and 187.5.
  const engine::Rect cell = grid.GetGridRegionByGridId(1203);
  EXPECT_EQ(cell.x, 11 * 80);
  EXPECT_EQ(cell.y, 2 * 75);
  EXPECT_EQ(grid.GetCenterPositionByGridId(1203).x, 11 * 80 + 40);
  EXPECT_EQ(grid.GetCenterPositionByGridId(1203).y, 2 * 75 + 37.5);
}

TEST(LostRuinsUtilsTest, AChangeShowsItsSign) {
  EXPECT_EQ(WINDOW::ChangeText(0), "+0");
  EXPECT_EQ(WINDOW::ChangeText(3), "+3");
  EXPECT_EQ(WINDOW::ChangeText(-2), "-2");
}

// Ruins 1, 29, 36 and 37 lie near the start of the map.
LostRuinsData aRun() {
  // 12 of 100 steps are used, which the bar shows as 88 left.
  LostRuinsData run{.CurId = 1, .StartId = 1, .DestId = 7, .ModeType = 2, .StepCnt = 12, .StepCntLimit = 100};
  // Ruin 36 is missing here although a route names it, and is therefore still a mystery on the
  // map.
  run.TraceMap = {{1, TRACE_TYPE_INEXPLORE}, {29, TRACE_TYPE_UNEXPLORE}, {37, TRACE_TYPE_EXPLORED}};
  // Ruin 1 has one route of each of the four kinds. The walked one to 37 is also listed from the
  // other end, as happens once a route has been used.
  run.RouteMap = {
      {1, {{29, FLAG_CONNECTED}, {37, FLAG_CONNECT_USED}, {36, FLAG_CONNECT_BREAK}, {25, FLAG_NOT_CONNECT}}},
      {37, {{1, FLAG_CONNECT_USED}}}};
  // A run counts as today's by this time; an older one would be started anew and the map would not
  // show it.
  run.SyncTime = TIME::GetTimeNow();
  return run;
}

class LostRuinsTest : public LoggedInTest {
 protected:
  void Enter() { EnterMode(LOST_RUINS::LoadUI); }
  // Made on the first call, as the mode makes it when it opens.
  static MODEL::clsModel& Model() { return *MODEL::clsModel::GetInstance(); }
};

TEST_F(LostRuinsTest, TheModelWorksOnThePlayersRecordAndSendsNumbersBeforeItMoves) {
  USER::clsUser& player = LogIn([](UserSaveData& save) { save.Level = 40; });
  LostRuinsData run = aRun();
  run.TraceMap[999] = TRACE_TYPE_UNEXPLORE;  // A ruin that the map lacks.
  player.SetLostRuinsData(run);
  MODEL::clsModel& model = Model();
  // The same address, not an equal copy: what the model changes is changed in the player's record,
  // and the other way round.
  EXPECT_EQ(&model.GetData(), player.GetLostRuinsData());
  EXPECT_FALSE(model.GetTraceMap().contains(999));

  std::vector<std::string> heard;
  const auto listener = New<clsObject>();
  // The handler notes where the model stands at the moment of the event. That is how the test sees
  // that the numbers are sent while the current ruin is still 1.
  listener->AddEventListener(model, MODEL::EVENT_CREDIT_CHANGE, [&](const MODEL::CreditChange& change) {
    heard.push_back(fmt::format("credit {} at {}", change.Credit, Model().GetCurId()));
  });
  listener->AddEventListener(model, MODEL::EVENT_STEP_CNT_CHANGE, [&](const MODEL::StepCntChange& change) {
    heard.push_back(fmt::format("steps {}/{} at {}", change.StepCnt, change.StepCntLimit, Model().GetCurId()));
  });
  // Only what is set here is applied. The credit is announced although it is 0, and the step
  // limit, which is left out, keeps the run's 100.
  model.UpdateLostRuinsData({.Credit = 0,
                             .StepCnt = 13,
                             .CurId = 29,
                             .TraceMap = {{{29, TRACE_TYPE_INEXPLORE}}},
                             .RouteMap = {{{29, {{1, FLAG_CONNECT_USED}}}, {777, {{1, FLAG_CONNECTED}}}}}});
  EXPECT_THAT(heard, ElementsAre("credit 0 at 1", "steps 13/100 at 1"));
  EXPECT_EQ(player.GetLostRuinsData()->CurId, 29);
  EXPECT_EQ(player.GetLostRuinsData()->TraceMap.at(29), TRACE_TYPE_INEXPLORE);
  EXPECT_EQ(player.GetLostRuinsData()->RouteMap.at(1).size(), 4u) << "routes that the update does not name stay";
  // A ruin unknown to the map is dropped from an update as it was from the trace above.
  EXPECT_FALSE(player.GetLostRuinsData()->RouteMap.contains(777));
  listener->Release();
}

TEST_F(LostRuinsTest, OnlyAnOpenOrWalkedRouteFromHereLeadsOnAndTheDayTurnsAtMidnight) {
  USER::clsUser& player = LogIn([](UserSaveData& save) { save.Level = 40; });
  player.SetLostRuinsData(aRun());
  MODEL::clsModel& model = Model();
  EXPECT_TRUE(model.IsCurNextRuins(29));
  EXPECT_TRUE(model.IsCurNextRuins(37));
  EXPECT_FALSE(model.IsCurNextRuins(36)) << "cut";
  EXPECT_FALSE(model.IsCurNextRuins(25)) << "not joined";
  EXPECT_FALSE(model.IsCurNextRuins(2)) << "no route";
  // Ruin 37 can be walked to but has been explored already, so 29 alone counts as active.
  EXPECT_THAT(model.GetActiveRuinsIdMap(), ElementsAre(29));
  EXPECT_FALSE(model.GetUnknownRuinsIdMap().contains(37));
  EXPECT_TRUE(model.GetUnknownRuinsIdMap().contains(36));

  const int64_t midnight = TIME::GetDayBeginTime();
  // The very beginning of the day still belongs to today, and one less is yesterday. A run without
  // any time is started anew as well.
  player.GetLostRuinsData()->SyncTime = midnight;
  EXPECT_FALSE(model.CheckLostRuinsRestart());
  player.GetLostRuinsData()->SyncTime = midnight - 1;
  EXPECT_TRUE(model.CheckLostRuinsRestart());
  player.GetLostRuinsData()->SyncTime.reset();
  EXPECT_TRUE(model.CheckLostRuinsRestart());
}

TEST_F(LostRuinsTest, AFirstEntryAsksForTheChallengeOverAnEmptyMapWithTheBarAtNothing) {
  LogIn([](UserSaveData& save) { save.Level = 40; });
  Enter();
  Wait("ui_exploration_challenge_mode:challenge_mode.mode_1");
  Expect("ui_exploration_main:menu_panel.number_steps", "0");
  Expect("ui_exploration_main:menu_panel.number_score", "0");
  // Without a run in the save there is nothing to draw until a challenge has been chosen.
  EXPECT_TRUE(RUINS::GetManagerInstance()->GetRuinsMap().empty());
}

TEST_F(LostRuinsTest, ATodaysRunShowsAtOnceAndAWalkedRouteListedBothWaysDrawsOneLine) {
  USER::clsUser& player = LogIn([](UserSaveData& save) { save.Level = 40; });
  // Put on the player before the mode is entered, so the run is there when the map is built.
  player.SetLostRuinsData(aRun());
  Enter();
  Expect("ui_exploration_main:menu_panel.number_steps", "88");
  EXPECT_FALSE(IsShown("ui_exploration_challenge_mode:"));
  const auto& lines = LINES::GetManagerInstance()->GetLineMap();
  EXPECT_THAT(lines, testing::SizeIs(2)) << "1-29 open, 1-37 walked; cut and unjoined routes draw nothing";
  // The route is listed as 1 to 37 and as 37 to 1, but both fall under this one key; the second
  // line is the one to 29.
  EXPECT_TRUE(lines.contains("1_37"));
  EXPECT_EQ(RUINS::GetManagerInstance()->GetRuinsById(1)->GetStatus(), RUINS::STATUS_INEXPLORE);
  EXPECT_EQ(RUINS::GetManagerInstance()->GetRuinsById(29)->GetStatus(), RUINS::STATUS_UNEXPLORE);
  EXPECT_EQ(RUINS::GetManagerInstance()->GetRuinsById(36)->GetStatus(), RUINS::STATUS_MYSTORY);

  LINES::GetManagerInstance()->ClearLineMap();
  // Asked from the far end, in the opposite order to the key.
  EXPECT_FALSE(LINES::GetManagerInstance()->IsLineExist(37, 1));
  Tap("ui_exploration_main:btn_exit");
  // Leaving must take down the mode, its model and both managers. One left behind would be found
  // again at the next entry, with the old run's state.
  EXPECT_EQ(LOST_RUINS::GetInstance(), nullptr);
  EXPECT_EQ(MODEL::clsModel::FindInstance(), nullptr);
  EXPECT_EQ(RUINS::clsRuinsManager::FindInstance(), nullptr);
  EXPECT_EQ(LINES::clsLinesManager::FindInstance(), nullptr);
}

TEST_F(LostRuinsTest, ARefusedWalkShowsTheServersTextAndChangesNothingOnTheMap) {
  LogIn([](UserSaveData& save) {
    save.Level = 40;
    save.LostRuinsData = aRun();
    // All 100 steps are used, so it is the server that refuses the walk; the route to 29 itself is
    // open.
    save.LostRuinsData->StepCnt = save.LostRuinsData->StepCntLimit;
  });
  Enter();
  int walks = 0;
  const auto listener = New<clsObject>();
  // Counts the walks announced to the map; a refusal must announce none.
  listener->AddEventListener(Model(), MODEL::EVENT_WALK_TO_NEXT_RUINS, [&] { ++walks; });
  Model().WalkToNextRuins(29);
  Expect(kTip, "步数已经用完了");
  // Lets a late answer come in, since the checks that follow are all about things that must not
  // have happened.
  Settle();
  EXPECT_EQ(walks, 0);
  EXPECT_EQ(Model().GetCurId(), 1);
  EXPECT_EQ(RUINS::GetManagerInstance()->GetRuinsById(29)->GetStatus(), RUINS::STATUS_UNEXPLORE);
  EXPECT_EQ(RUINS::GetManagerInstance()->GetRuinsById(1)->GetStatus(), RUINS::STATUS_INEXPLORE);
  listener->Release();
}

TEST_F(LostRuinsTest, AFlingGlidesAboutHalfAThousandPointsAndOneAgainstAnEdgeStopsAtOnce) {
  USER::clsUser& player = LogIn([](UserSaveData& save) { save.Level = 40; });
  player.SetLostRuinsData(aRun());
  Enter();
  LOST_RUINS_UI::clsLostRuins& map = *LOST_RUINS_UI::GetInstance();
  // A fling is given directly as its speed in points a second, so no finger movement has to be
  // acted out.
  map.OnTouchBegan();
  map.OnTouchEnded({1000, 1000});
  Frames(2);
  // The map opens at its left edge, and an edge counts as outside, so the glide ends at once.
  EXPECT_FALSE(map.IsGliding()) << "up and right of the start is off the map";
  EXPECT_EQ(map.GetOffset().x, 0);

  // Well inside the range on both axes, so that no edge cuts the glide short.
  map.SetOffset({-1000, -300});
  map.OnTouchBegan();
  map.OnTouchEnded({-1000, -1000});
  Frames(90);
  EXPECT_FALSE(map.IsGliding());
  // 508.3 agrees with a speed that falls evenly from 1000 to 0 over sixty frames: 1000 / 60 *
  // 30.5. The 90 frames above leave some to spare.
  EXPECT_NEAR(map.GetOffset().x, -1000 - 508.3, 0.1);
  EXPECT_NEAR(map.GetOffset().y, -300 - 508.3, 0.1);

  map.SetOffset({-1500, -900});
  map.OnTouchBegan();
  map.OnTouchEnded({-1000, 0});
  Frames(2);
  EXPECT_FALSE(map.IsGliding()) << "a fling along one axis stops after its first frame";
  // One frame at 1000 points a second moves the map by 16.7 points.
  EXPECT_NEAR(map.GetOffset().x, -1500 - 1000.0 / 60, 0.01);
}

// Repeats its tests at several screen shapes. The size is handed to the base in the constructor,
// so it holds before anyone logs in.
class ShapedLostRuinsTest : public LoggedInTest, public testing::WithParamInterface<const char*> {
 protected:
  ShapedLostRuinsTest() : LoggedInTest(Sized(GetParam())) {}
};

// The revealed ruins that show on the screen, each standing whole below the header, else a fault.
std::vector<std::string> shownRuins(double header, int& shown) {
  const double screen = GetDirector().GetVisibleSize().height;
  const double width = GetDirector().GetVisibleSize().width;
  std::vector<std::string> faults;
  // Set anew on each call, so one variable can serve several looks. The count lets a caller tell a
  // clean result from one in which no ruin was looked at.
  shown = 0;
  for (const auto& [ruinsId, ruin] : RUINS::GetManagerInstance()->GetRuinsMap()) {
    // A mystery stands in the manager's map like the others but has not been revealed to the
    // player.
    if (ruin->GetStatus() == RUINS::STATUS_MYSTORY) continue;
    const engine::Rect box = ruin->getSpriteNode().GetWorldBounds();
    if (box.y >= screen || box.Right() <= 0 || box.x >= width) continue;
    ++shown;
    // Touching is allowed at both ends: a top level with the header and a foot at 0 are still
    // whole.
    if (box.Top() > header || box.y < 0) faults.push_back(fmt::format("ruin {} at {}..{}", ruinsId, box.y, box.Top()));
  }
  return faults;
}

// Every ruin that shows on the opened map stands whole below the header, the highest of them too.
TEST_P(ShapedLostRuinsTest, TheOpenedMapShowsItsRuinsWholeBelowTheHeader) {
  USER::clsUser& player = LogIn([](UserSaveData& save) { save.Level = 40; });
  player.SetLostRuinsData(aRun());
  EnterMode(LOST_RUINS::LoadUI);
  Expect("ui_exploration_main:menu_panel.number_steps", "88");
  int shown = 0;
  EXPECT_THAT(shownRuins(BoundsOf("ui_exploration_main:top_bar").y, shown), testing::IsEmpty());
  // The revealed ruins are 1, 29 and 37. The count keeps the check above from passing on an empty
  // screen.
  EXPECT_EQ(shown, 3);
}

// The player has panned the map so that a revealed ruin lies under the header; once a walk ends and its ways open, the
// map comes down so that every revealed ruin on the screen shows whole below the header again.
TEST_P(ShapedLostRuinsTest, AfterAWalkNoRevealedRuinLiesUnderTheHeader) {
  LogIn([](UserSaveData& save) {
    save.Level = 40;
    save.LostRuinsData = aRun();
  });
  EnterMode(LOST_RUINS::LoadUI);
  Expect("ui_exploration_main:menu_panel.number_steps", "88");
  // The map must be at rest before anything is measured, as the new offset is worked out from the
  // places of the ruins.
  Frames(120);
  const double header = BoundsOf("ui_exploration_main:top_bar").y;
  LOST_RUINS_UI::clsLostRuins& map = *LOST_RUINS_UI::GetInstance();
  double highest = 0;
  for (const auto& [ruinsId, ruin] : RUINS::GetManagerInstance()->GetRuinsMap()) {
    if (ruin->GetStatus() != RUINS::STATUS_MYSTORY)
      highest = std::max(highest, ruin->getSpriteNode().GetWorldBounds().Top());
  }
  // Puts the top of the highest revealed ruin 60 points above the header's lower edge. With the
  // header at 640 and the top at 500, the map goes up by 200 and the top comes to 700.
  map.SetOffset(map.GetOffset() + engine::Vec2{0, header - highest + 60});
  int shown = 0;
  // Confirms the starting point; if no ruin lay under the header, the last check would pass
  // without the map having moved.
  ASSERT_THAT(shownRuins(header, shown), testing::Not(testing::IsEmpty())) << "a ruin lies under the header";

  // Called on the map itself, from 37 to 1, without going through the model as a tap would.
  map.WALkToNextRuins(37, 1, std::nullopt);
  // Four seconds at sixty frames a second, for the walk and the map's own movement after it.
  Frames(240);
  EXPECT_THAT(shownRuins(header, shown), testing::IsEmpty());
  EXPECT_EQ(shown, 3);
}

// Where the revealed ruins on the screen are too many to stand together below the header, the ruin that a walk
// reached and those it opens the ways to do.
TEST_P(ShapedLostRuinsTest, AfterAWalkTheWaysItOpensStandBelowTheHeader) {
  LogIn([](UserSaveData& save) {
    save.Level = 40;
    save.LostRuinsData = aRun();
    // Here the player stands at 37, from which two new ways lead to 14 and 25. Neither is in the
    // trace yet.
    save.LostRuinsData->CurId = 37;
    save.LostRuinsData->TraceMap = {{1, TRACE_TYPE_EXPLORED}, {29, TRACE_TYPE_UNEXPLORE}, {37, TRACE_TYPE_INEXPLORE}};
    save.LostRuinsData->RouteMap = {{1, {{29, FLAG_CONNECTED}, {37, FLAG_CONNECT_USED}}},
                                    {37, {{1, FLAG_CONNECT_USED}, {14, FLAG_CONNECTED}, {25, FLAG_CONNECTED}}}};
  });
  EnterMode(LOST_RUINS::LoadUI);
  Frames(120);
  const double header = BoundsOf("ui_exploration_main:top_bar").y;
  LOST_RUINS_UI::clsLostRuins& map = *LOST_RUINS_UI::GetInstance();
  // The first ruin at the screen's bottom, so that the ways of the next reach higher than the header.
  map.SetOffset(map.GetOffset() -
                engine::Vec2{0, RUINS::GetManagerInstance()->GetRuinsMap().at(1)->getSpriteNode().GetWorldBounds().y});

  map.WALkToNextRuins(1, 37, std::nullopt);
  // The ways are opened right after the walk is started, while it is still being shown.
  map.OpenNextRuinsWay(37, {{14, FLAG_CONNECTED}, {25, FLAG_CONNECTED}});
  Frames(240);
  std::vector<std::string> faults;
  // Only the ruin reached and the two it opens are asked about; 1 and 29 may be pushed out of
  // sight to make room.
  for (const int ruinsId : {37, 14, 25}) {
    const engine::Rect box = RUINS::GetManagerInstance()->GetRuinsMap().at(ruinsId)->getSpriteNode().GetWorldBounds();
    if (box.Top() > header || box.y < 0) faults.push_back(fmt::format("ruin {} at {}..{}", ruinsId, box.y, box.Top()));
  }
  EXPECT_THAT(faults, testing::IsEmpty());
}

// The width stays the same and the height shrinks, so each shape leaves less room below the header
// than the one before.
INSTANTIATE_TEST_SUITE_P(Shapes, ShapedLostRuinsTest, testing::Values("1280x960", "1280x720", "1280x640"));

// Walked with real taps where the header leaves the least room, taking the ways in sight by their ids, lowest or
// highest first: the step's bubble leaves the ruin it points at whole, and once the ways out of the ruin reached have
// opened, the ruin and those just found stand whole on the screen below the header, wherever its width and height have
// room for them together; where they have not, the ruin reached does, and one found that has room beside it.
class LostRuinsWalkTest : public LoggedInTest, public testing::WithParamInterface<bool> {
 protected:
  LostRuinsWalkTest() : LoggedInTest(Sized("1440x720")) {}

  // Taps through what the ruin's event shows, once the walked line has grown, until nothing more comes.
  void PlayOutEvent() {
    // Counts the frames since something was last answered. Each answer sets it back to 0, so the
    // loop ends after 180 quiet frames, and an event of several windows is followed to its end.
    for (int idle = 0; idle < 180;) {
      Frames(5);
      idle += 5;
      ASSERT_FALSE(IsShown("fight_ui_arrange:")) << "the walk meets a battle";
      for (const char* button : {"ui_exploration_event:panel.btn_ok", "ui_exploration_radio:panel.radio_panel.btn_A"}) {
        // The comma keeps both parts under the condition. The first answer is taken in each
        // question, so that the walk goes on the same way each time.
        if (IsShown(button)) Tap(button), idle = 0;
      }
      for (const char* window : {"ui_exploration_power_change:", "ui_exploration_resource_change:",
                                 "ui_exploration_step_change:", "ui_exploration_extra_record:"}) {
        // These windows are dismissed by a tap at a fixed point of the screen, after some frames
        // for them to come up.
        if (IsShown(window)) Frames(20), Tap("640,100"), idle = 0;
      }
    }
  }
};

TEST_P(LostRuinsWalkTest, TheRuinsJustFoundShowWholeBelowTheHeader) {
  LogIn([](UserSaveData& save) { save.Level = 40; });
  EnterMode(LOST_RUINS::LoadUI);
  Tap("ui_exploration_challenge_mode:challenge_mode.mode_2");
  WaitGone("ui_exploration_challenge_mode:");
  Frames(200);
  // The part of the screen where a ruin counts as visible: the full width, from the bottom up to
  // the header's lower edge.
  const engine::Rect sight{0, 0, GetDirector().GetVisibleSize().width, BoundsOf("ui_exploration_main:top_bar").y};
  const auto& ruins = RUINS::GetManagerInstance()->GetRuinsMap();
  // Asked for again at each use, because the map moves between the steps and a box read earlier
  // would be out of date.
  const auto boxOf = [&](int ruinsId) { return ruins.at(ruinsId)->getSpriteNode().GetWorldBounds(); };
  const auto whole = [&](const engine::Rect& box) {
    return sight.Contains({box.x, box.y}) && sight.Contains({box.Right(), box.Top()});
  };
  // Gathered over all walks and checked once at the end, so one fault does not hide those of later
  // walks.
  std::vector<std::string> faults;
  for (int walk = 1; walk <= 4; ++walk) {
    std::vector<int> ways;
    // Remembers what was a mystery before the walk. Whichever of these is no longer one afterwards
    // has just been found.
    std::set<int> hidden;
    for (const auto& [ruinsId, ruin] : ruins) {
      if (ruin->GetStatus() == RUINS::STATUS_MYSTORY) hidden.insert(ruinsId);
      // A way must be unexplored, joined to the current ruin, and have its centre in sight, or the
      // tap could not reach it.
      if (ruin->GetStatus() == RUINS::STATUS_UNEXPLORE && MODEL::GetInstance()->IsCurNextRuins(ruinsId) &&
          sight.Contains(boxOf(ruinsId).Center()))
        ways.push_back(ruinsId);
    }
    ASSERT_FALSE(ways.empty()) << "walk " << walk << ": no way on shows";
    // Relies on the ruins having been visited by rising id, which puts the lowest in front and the
    // highest at the back.
    const int to = GetParam() ? ways.back() : ways.front();
    // Kept as it was before the tap, to be compared with the bubble that the tap brings up.
    const engine::Rect ruin = boxOf(to);
    Tap(fmt::format("{},{}", ruin.Center().x, ruin.Center().y));
    Expect("ui_exploration_step_confirm:panel.btn_ok.text_ok", RUINS::kConfirmExplore);
    Frames(20);
    const engine::Rect bubble = BoundsOf("ui_exploration_step_confirm:");
    if (bubble.Overlaps(ruin)) faults.push_back(fmt::format("walk {}: the bubble covers ruin {}", walk, to));
    Tap("ui_exploration_step_confirm:panel.btn_ok");
    PlayOutEvent();
    Frames(240);
    // Read from the model after the event, and not assumed to be the ruin that was tapped.
    const int reached = MODEL::GetInstance()->GetCurId();
    // The smallest box around both: one from 0 to 100 and one from 300 to 400 give 0 to 400, the
    // gap included.
    const auto around = [](const engine::Rect& a, const engine::Rect& b) {
      const double left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
      return engine::Rect{left, bottom, std::max(a.Right(), b.Right()) - left, std::max(a.Top(), b.Top()) - bottom};
    };
    // Asks about size alone: whether the box could be shown whole if the map were moved to suit
    // it.
    const auto fits = [&](const engine::Rect& box) { return box.width <= sight.width && box.height <= sight.height; };
    engine::Rect together = boxOf(reached);
    bool oneFits = false, oneWhole = false;
    std::vector<int> found;
    for (const int ruinsId : hidden) {
      if (ruins.at(ruinsId)->GetStatus() == RUINS::STATUS_MYSTORY) continue;
      found.push_back(ruinsId);
      together = around(together, boxOf(ruinsId));
      // Tried with the ruin reached and this one alone, since a single find may have room beside
      // it even when all of them together do not.
      oneFits |= fits(around(boxOf(reached), boxOf(ruinsId)));
      oneWhole |= whole(boxOf(ruinsId));
    }
    if (!whole(boxOf(reached))) faults.push_back(fmt::format("walk {}: ruin {} reached is cut", walk, reached));
    // A second pass, because the box around them all is complete only after the first.
    for (const int ruinsId : found) {
      const engine::Rect box = boxOf(ruinsId);
      // Each find must be whole only if there is room for all of them together with the ruin
      // reached.
      if (fits(together) && !whole(box))
        faults.push_back(fmt::format("walk {}: ruin {} just found at {},{}", walk, ruinsId, box.x, box.y));
    }
    // With too little room for all, one whole find is enough, provided that at least one could fit
    // beside the ruin reached.
    if (!fits(together) && oneFits && !oneWhole) faults.push_back(fmt::format("walk {}: none found is whole", walk));
    Shot(fmt::format("lost_ruins_walk_{}_{}.png", GetParam() ? "highest" : "lowest", walk));
  }
  EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(WaysBy, LostRuinsWalkTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Highest" : "Lowest"; });

TEST_F(LostRuinsTest, AFinishedEventShowsItsCreditAndEndsInTheSameStepAndAnUnknownOneEndsAtOnce) {
  USER::clsUser& player = LogIn([](UserSaveData& save) { save.Level = 40; });
  LostRuinsData run = aRun();
  run.EventData = LostRuinsEventData{.EventId = 30, .EventStatus = STATUS_EVENT_FINISH, .BaseCredit = 5};
  player.SetLostRuinsData(run);
  // The mode is not entered in this test, so the model is made by this call, after the run has
  // been put on the player.
  Model();
  const auto manager = EVENTS::GetManagerInstance();
  int finished = 0;
  const auto listener = New<clsObject>();
  listener->AddEventListener(*manager, EVENTS::EVENT_EXECUTE_FINISH, [&] { ++finished; });

  manager->ExecuteEvent(Model().GetEventData());
  // Checked without a frame in between: the end is announced inside the call, while the window
  // with the credit is still coming up.
  EXPECT_EQ(finished, 1);
  Expect("ui_exploration_extra_record:panel.base_record.number_record", "5");
  Expect("ui_exploration_extra_record:panel.extra_record.number_record", "0");

  // Statuses other than those of the stages run nothing, so neither value may announce an end.
  for (const int status : {0, 4}) {
    Model().GetEventData()->EventStatus = status;
    manager->ExecuteEvent(Model().GetEventData());
  }
  EXPECT_EQ(finished, 1) << "no stage runs for another status";

  // Replaces the whole event by one with an unknown id. It counts as finished even before it is
  // run, and running it announces the end at once, so the player is not held up by it.
  Model().GetEventData() = LostRuinsEventData{.EventId = 31, .EventStatus = STATUS_EVENT_TRIGGER};
  EXPECT_TRUE(manager->IsEventFinish());
  manager->ExecuteEvent(Model().GetEventData());
  EXPECT_EQ(finished, 2);
  listener->Release();
}

TEST_F(LostRuinsTest, AnEventWithoutANameOpensUntitledAndAQuizOfOneQuestionLeftHoldsOne) {
  LogIn([](UserSaveData& save) { save.Level = 40; });
  WINDOW_BASE::Open<WINDOW::clsEventWindow>(WINDOW::clsEventWindow::OCI{.EventId = 30});
  Expect("ui_exploration_event:panel.text_event", "");
  Expect("ui_exploration_event:panel.number_score", "5");
  // Created but not yet opened, so the list can be counted before the first question is taken from
  // it. With 4 of 5 answered, one is left.
  const auto quiz = WINDOW_BASE::Create<WINDOW::clsRadioWindow>(WINDOW::clsRadioWindow::OCI{.Progress = 4, .Total = 5});
  EXPECT_EQ(quiz->GetQuestionList().size(), 1u);
  quiz->Open();
  // Opening takes the question out of the list to show it, and numbers it 4 + 1 = 5.
  EXPECT_TRUE(quiz->GetQuestionList().empty()) << "the one question is showing";
  Expect("ui_exploration_radio:panel.radio_panel.serial_number", "5");
  quiz->Close();
}

}  // namespace
}  // namespace tormelix
