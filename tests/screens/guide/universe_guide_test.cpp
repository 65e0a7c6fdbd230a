// The star map's guides: the turn to a nebula, the tap on a planet, and what they leave of the map.
#include "screens/guide/guide_test.h"

namespace tormelix {
namespace {

TEST(UniverseGuide, TurnsTheShorterWayATieGoingToTheNext) {
  struct Case {
    int current, target, count, orient;
  };
  for (const Case& c : {Case{1, 3, 3, 1}, Case{1, 2, 3, -1}, Case{1, 3, 4, -1}, Case{2, 2, 3, 1}, Case{3, 1, 3, -1}}) {
    EXPECT_EQ(UNIVERSE_GUIDE::FindOrient(c.current, c.target, c.count), c.orient)
        << c.current << " to " << c.target << " of " << c.count;
  }
}

class StarMapGuideTest : public MainSceneTest {
 protected:
  bool touchReaches(std::string_view target) { return drive::Target(target).Reach(GetDirector()).has_value(); }
  // Whether a piece of a guide would keep a touch there from the game.
  static bool keptByGuide(engine::Vec2 point) {
    const std::vector<engine::Node*> hearers = GetDirector().GetInput().NodesAt(point);
    for (const engine::Node* node = hearers.empty() ? nullptr : hearers.front(); node; node = node->GetParent()) {
      if (node == &MASK_WIDGET::GuideCanvas()) return true;
    }
    return false;
  }

  // Arrives at level 10 with no level guide done; the ladder's guide, due there, begins on the way in, and its first
  // line is put away.
  void arriveWithTheLaddersGuideBegun() {
    Arrive([](UserSaveData& save) {
      save.Level = 10;
      save.LevelGuideArray = {};
    });
    WaitUntil([&] { return IsShown("ui_newbie_talk:talk_panel"); }, "the ladder's guide");
    Tap("640,300");
  }

  // Which of the running guide's marks show: its ring, its arrow and its bubble, each false where it has none.
  static std::vector<bool> marksShown() {
    const auto guide = UNIVERSE_GUIDE::GetRunning();
    std::vector<bool> shown;
    for (const engine::Node* mark :
         {guide->GetRing(), guide->GetArrow(), static_cast<const engine::Node*>(guide->GetBubble())})
      shown.push_back(mark && mark->IsShown());
    return shown;
  }
};

// The planet's guide keeps every touch but the planet's; a window that opens over the map meanwhile (the online
// rewards, through their button over the top of the ladder's planet) must still take the touch that closes it, and
// has none of the guide's marks drawn over it.
TEST_F(StarMapGuideTest, AGuideOnThePlanetStandsAsideWhileSomethingCoversTheMap) {
  Arrive([](UserSaveData& save) { save.Level = 13; });
  StandInFor("TIAN_TI");
  Overhear({GUIDE_STEP::SetStarSkill_1});
  LEVEL_GUIDE::eventProgressDisplay(GUIDE_STEP::StartTianTi_2);
  constexpr char kChat[] = "ui_main:chat_panel.btn_open";
  // The planet spins to the front behind a block of its own, and then only it takes touches.
  WaitUntil([&] { return !touchReaches(kChat); }, "the planet in front");
  EXPECT_THAT(marksShown(), testing::ElementsAre(true, true, true));

  Tap("ui_main:activity_panel.btn_online_rewards");
  Wait("ui_main_online_rewards:");
  Frames(2);
  EXPECT_THAT(marksShown(), testing::ElementsAre(false, false, false)) << "ring, arrow and bubble over the window";
  Tap("640,30");  // Beside it, which closes it.
  WaitGone("ui_main_online_rewards:");
  WaitUntil([&] { return !touchReaches(kChat); }, "the guide to keep the touches again");
  EXPECT_THAT(marksShown(), testing::ElementsAre(true, true, true));

  Tap("universe:root.nebular_1.planet_6");
  EXPECT_THAT(TakeHeard(), testing::ElementsAre("SetStarSkill_1"));
}

// A star-map guide whose step is left, or which another engine's replaces, takes its pieces off the map with it.
TEST_F(StarMapGuideTest, OneGuideAtATimeKeepsTheMap) {
  Arrive([](UserSaveData& save) { save.Level = 13; });
  StandInFor("CHAPTER_LAYER");
  Overhear({GUIDE_STEP::SetStarSkill_1});
  const auto guided = [] { return keptByGuide({48, 48}); };  // Over the chat's button.
  LEVEL_GUIDE::eventProgressDisplay(GUIDE_STEP::StartTianTi_2);
  WaitUntil(guided, "the ladder's planet in front");
  OPTIONAL_GUIDE::eventProgressDisplay(GUIDE_STEP::FourthBattle_2);
  Tap("universe:root.nebular_1.planet_1");
  EXPECT_THAT(TakeHeard(), testing::ElementsAre("SetStarSkill_1"));
  WaitUntil([&] { return !guided(); }, "the map free");
  LeaveMode();

  OPTIONAL_GUIDE::eventProgressDisplay(GUIDE_STEP::FourthBattle_2);
  WaitUntil(guided, "the first planet in front");
  OPTIONAL_GUIDE::eventProgressDisplay(
      GUIDE_STEP::HeroUpGrade_1);  // The menu's button, which the planet's guide switched off.
  Frames(2);
  Tap("ui_main:btn_panel.btn_flex");
  EXPECT_EQ(MASK_WIDGET::GuideCanvas().FindChildByTag(MASK_WIDGET::MASK_LAYER_TAG), nullptr);
}

// The swipe to a nebula must begin in a corner of the map; the chat, open over that corner, can still be closed.
TEST_F(StarMapGuideTest, ASwipeGuideStandsAsideWhileThePanelOverItsCornerIsOpen) {
  Arrive();
  Tap("ui_main:chat_panel.btn_open");
  Wait("ui_chat_panel:panel.btn_close");
  Settle();
  // From the first nebula the shorter way to the last is back, by a swipe from the upper left.
  const std::vector<int> ids = UNIVERSE_GUIDE::GetStarMap()->GetNebularIds();
  New<UNIVERSE_GUIDE::clsUniverseGuide>()->GuideToNebular(ids.back(), "滑动星图", 1);
  Frames(2);
  // Its hand, on the guide's canvas above every screen, as its bubble, stands aside with it.
  EXPECT_THAT(marksShown(), testing::ElementsAre(false, false, false));
  Tap("ui_chat_panel:panel.btn_close");
  WaitGone("ui_chat_panel:");
  constexpr char kChat[] = "ui_main:chat_panel.btn_open";
  WaitUntil([&] { return !touchReaches(kChat); }, "the guide to keep the touches again");
  EXPECT_THAT(marksShown(), testing::ElementsAre(false, true, true));
}

// The star map's guides, on screens of every shape.
class ShapedStarMapGuideTest : public MainSceneTest, public testing::WithParamInterface<const char*> {
 protected:
  ShapedStarMapGuideTest() : MainSceneTest(Sized(GetParam())) {}

  static int front() { return MAIN_SCENE::GetUniverse()->GetCurNebularIdx(); }

  // Where the tip of the swiping hand is drawn just now.
  static std::optional<engine::Vec2> handTip() {
    for (const engine::NodePtr& piece : MASK_WIDGET::GuideCanvas().GetChildren()) {
      const auto* effect = piece->FindAttached<std::shared_ptr<ARMATURE::clsArmature>>();
      const auto tip = effect ? (*effect)->GetSkeleton().GetBonePosition("hand") : std::nullopt;
      if (tip) return piece->ToWorld(*tip);
    }
    return std::nullopt;
  }

  static engine::Rect bubble() {
    for (const engine::NodePtr& piece : MASK_WIDGET::GuideCanvas().GetChildren()) {
      if (piece->GetLayoutName() == "ui_newbie_prompt") return piece->GetWorldBounds();
    }
    return {};
  }
};

// The hand starts where a swipe counts and slides the way it must go: a stroke that follows it brings the nebula.
TEST_P(ShapedStarMapGuideTest, FollowingTheHandTurnsTheMapToTheNebula) {
  Arrive();
  // Of three nebulae, from the home one: one back, then on and on, and back again.
  for (const int nebula : {3, 1, 2, 1}) {
    const auto guide = New<UNIVERSE_GUIDE::clsUniverseGuide>();
    guide->GuideToNebular(nebula, "滑动星图", 1);
    Frames(1);
    const std::optional<engine::Vec2> from = handTip();
    ASSERT_TRUE(from);
    EXPECT_TRUE(engine::Rect::Of(GetDirector().GetVisibleSize()).Contains(*from));
    // Where it lifts: the farthest point of its sweep.
    engine::Vec2 to = *from;
    for (int frame = 0; frame < 240; ++frame, Frames(1)) {
      if ((*handTip() - *from).Length() > (to - *from).Length()) to = *handTip();
    }
    Stroke(*from, to, [this](int frames) { Frames(frames); });
    ASSERT_EQ(front(), nebula) << "a stroke from " << from->x << "," << from->y << " to " << to.x << "," << to.y;
  }
}

// The guide takes any swipe that turns the map: one from the other corner, the longer way round, comes to the nebula
// too. A swipe across the middle turns nothing, with the guide or without it.
TEST_P(ShapedStarMapGuideTest, AnySwipeThatTurnsTheMapGoesOnToIt) {
  Arrive();
  const double w = GetDirector().GetVisibleSize().width, h = GetDirector().GetVisibleSize().height;
  const auto swipe = [this](engine::Vec2 from, engine::Vec2 to) { Stroke(from, to, [this](int n) { Frames(n); }); };
  // From the home nebula the hand shows the way back, from the upper left, to the last of three.
  const auto guide = New<UNIVERSE_GUIDE::clsUniverseGuide>();
  guide->GuideToNebular(3, "滑动星图", 1);
  Frames(2);
  swipe({0.3 * w, 0.5 * h}, {0.9 * w, 0.5 * h});
  EXPECT_EQ(front(), 1);
  swipe({0.95 * w, 0.05 * h}, {0.45 * w, 0.05 * h});
  EXPECT_EQ(front(), 2);
  swipe({0.95 * w, 0.05 * h}, {0.45 * w, 0.05 * h});
  EXPECT_EQ(front(), 3);
  EXPECT_EQ(MASK_WIDGET::GuideCanvas().FindChildByTag(MASK_WIDGET::NEWBIE_PROMPT_TAG), nullptr);
  EXPECT_FALSE(IsShown("ui_newbie_prompt:prompt_panel"));
}

// A swipe the longer way round leaves the hand showing the shorter way from where the map stands then.
TEST_P(ShapedStarMapGuideTest, AfterASwipeTheOtherWayTheHandShowsTheWayFromThere) {
  Arrive();
  const double w = GetDirector().GetVisibleSize().width, h = GetDirector().GetVisibleSize().height;
  const auto guide = New<UNIVERSE_GUIDE::clsUniverseGuide>();
  guide->GuideToNebular(3, "滑动星图", 1);
  Frames(2);
  ASSERT_TRUE(handTip());
  EXPECT_LT(handTip()->x, w / 2);
  EXPECT_GT(handTip()->y, h / 2);
  Stroke({0.95 * w, 0.05 * h}, {0.45 * w, 0.05 * h}, [this](int frames) { Frames(frames); });
  ASSERT_EQ(front(), 2);
  // From the second of three the last is one on: from the lower right.
  ASSERT_TRUE(handTip());
  EXPECT_GT(handTip()->x, w / 2);
  EXPECT_LT(handTip()->y, h / 2);
}

// The bubble, which stands in the middle of the screen, makes way for the planet that has come to the front there.
TEST_P(ShapedStarMapGuideTest, ThePlanetsBubbleLeavesThePlanetInSight) {
  Arrive();
  const auto guide = New<UNIVERSE_GUIDE::clsUniverseGuide>();
  guide->GuideToPlanet(1, "点击进击星球", 1);
  Frames(300);
  const engine::Node& planet = *UNIVERSE_GUIDE::GetStarMap()->FindPlanetNode(1);
  double scale = 1;
  for (const engine::Node* up = &planet; up; up = up->GetParent()) scale *= up->GetScale().x;
  const engine::Size size = UNIVERSE_GUIDE::GetStarMap()->GetPlanetSize(1);
  const engine::Rect drawn = engine::Rect::Around(planet.GetParent()->ToWorld(planet.GetPosition()),
                                                  {size.width * scale, size.height * scale});
  const engine::Rect over = bubble();
  EXPECT_FALSE(over.Overlaps(drawn)) << "the planet at " << drawn.x << "," << drawn.y << " " << drawn.width << "x"
                                     << drawn.height << ", the bubble at " << over.x << "," << over.y;
}

// The ring on the planet in front keeps its name plate, just below it, readable: smaller, or faint. The check tells a
// ring at its whole size, about the planet's middle, across the plate.
TEST_P(ShapedStarMapGuideTest, ThePlanetsRingKeepsItsNamePlateReadable) {
  Arrive();
  const auto guide = New<UNIVERSE_GUIDE::clsUniverseGuide>();
  guide->GuideToPlanet(1, "点击进击星球", 1);
  Frames(300);
  EXPECT_EQ(drive::GuideRingFault("StartFB_1"), "");
  engine::Node* ring = nullptr;
  for (const engine::NodePtr& mark : UNIVERSE_GUIDE::GetStarMap()->FindPlanetNode(1)->GetChildren()) {
    if (const auto* full = mark->FindAttached<MASK_WIDGET::RingAtFull>()) {
      ring = mark.get();
      EXPECT_TRUE(ring->GetScale().x < full->scale || ring->GetOpacity() < 255);
    }
  }
  ASSERT_NE(ring, nullptr);
  ring->SetScale(ring->FindAttached<MASK_WIDGET::RingAtFull>()->scale);
  ring->SetPosition(0, 0);
  ring->SetOpacity(255);
  EXPECT_THAT(drive::GuideRingFault("StartFB_1"), testing::HasSubstr("of 1.0 across the word"));
  guide->Stop();
}

// An engine shows one step at a time: a guide on the star map that a later step overtakes, as when a level guide
// starts again from its first step, gives the screen back, or the two would each keep the touch that the other needs.
// The entry of a guide finds the map's bodies for its two guides: without an id the nebula in front, and a planet only
// in that nebula. Both guides go with it.
TEST_F(StarMapGuideTest, TheEntryFindsTheNebulaInFrontAndOnlyItsPlanets) {
  Arrive();
  const size_t before = CountObjects();
  const auto guide = New<UNIVERSE_GUIDE::clsUniverseGuide>();
  const GUIDE_TARGETS::StarMap& map = *UNIVERSE_GUIDE::GetStarMap();
  const std::vector<int> ids = map.GetNebularIds();
  ASSERT_GE(ids.size(), 2U);
  const int front = ids[map.GetCurNebularIdx() - 1];
  EXPECT_EQ(guide->GetNebularObj(), map.FindNebularNode(front));
  EXPECT_EQ(guide->GetNebularObj(ids.back()), map.FindNebularNode(ids.back()));
  EXPECT_NE(guide->GetPlanetObj(1), nullptr);
  EXPECT_EQ(guide->GetPlanetObj(999999), nullptr);
  EXPECT_EQ(guide->GetWorldSizeByPlanetId(999999), std::nullopt);
  guide->Release();
  Frames(1);
  EXPECT_EQ(CountObjects(), before);
}

// Each of the two guides, given a body that the map does not hold, has no target: it takes no touch and never calls
// back, where the planet's guide would reach for a planet that is not there and the nebula's wait for ever.
TEST_F(StarMapGuideTest, TheTwoGuidesWithoutTheirTargetLeaveTheMapAsItIs) {
  Arrive();
  const auto entry = New<UNIVERSE_GUIDE::clsUniverseGuide>();
  bool calledBack = false;
  New<UNIVERSE_GUIDE::clsPlanetGuide>(entry)->GuideToPlanet(999999, [&] { calledBack = true; });
  New<UNIVERSE_GUIDE::clsNebularGuide>(entry)->GuideToNebular(999999, [&] { calledBack = true; });
  Frames(3);
  EXPECT_TRUE(touchReaches("ui_main:btn_panel.btn_flex"));
  EXPECT_TRUE(MASK_WIDGET::GuideCanvas().GetChildren().empty());
  EXPECT_FALSE(calledBack);
  entry->Release();
}

TEST_F(StarMapGuideTest, AStarMapGuideThatAnotherStepOvertakesGivesTheScreenBack) {
  Arrive();
  LEVEL_GUIDE::eventProgressDisplay(GUIDE_STEP::StartTianTi_2);
  WaitUntil([&] { return !touchReaches("ui_main:chat_panel.btn_open"); }, "the planet in front");
  LEVEL_GUIDE::eventProgressDisplay(GUIDE_STEP::LotteryGold_2);
  Frames(2);
  int bubbles = 0;
  for (const engine::NodePtr& piece : MASK_WIDGET::GuideCanvas().GetChildren()) {
    bubbles += piece->GetLayoutName() == "ui_newbie_prompt";
  }
  EXPECT_EQ(bubbles, 1);
}

// A step that another engine shows takes the screen too: the old guide on the star map, left behind by a guide that
// starts again with a line of dialogue, would keep every touch from the step after that line.
TEST_F(StarMapGuideTest, ADialogueOfAnotherEngineTakesTheOldStarMapGuideDown) {
  Arrive();
  LEVEL_GUIDE::eventProgressDisplay(GUIDE_STEP::StartTianTi_2);
  WaitUntil([&] { return !touchReaches("ui_main:chat_panel.btn_open"); }, "the planet in front");
  OPTIONAL_GUIDE::eventProgressDisplay(GUIDE_STEP::HeroUpGrade);
  Wait("ui_newbie_talk:talk_panel");
  Tap("640,300");
  WaitGone("ui_newbie_talk:");
  Settle();
  EXPECT_TRUE(touchReaches("ui_main:btn_panel.btn_flex"));
  Tap("ui_main:btn_panel.btn_flex");
  WaitUntil([] { return OPTIONAL_GUIDE::GetCurrentStep() == "HeroUpGrade_2"; }, "the lesson's next step");
}

// The HUD goes along onto the scene of a mode. A return to it there is no return to the main screen, and starts no
// level guide: its steps on the star map would wait there, over the mode, for a map that is off stage.
TEST_F(StarMapGuideTest, ALevelGuideStartsOnlyOnTheMainScene) {
  arriveWithTheLaddersGuideBegun();
  Settle();
  Overhear({HOOK::HookType::StartTianTi});
  const auto mode = New<SCENE::clsScene>();
  SCENE::PushScene(*mode);
  MAIN_PANEL::SetMainPanel(*mode);
  Frames(3);
  HOOK::DoHook(HOOK::HookType::BackToMainLayer);
  EXPECT_THAT(TakeHeard(), testing::IsEmpty());

  SCENE::PopScene();
  MAIN_PANEL::SetMainPanel(*MAIN_SCENE::MAIN_PANEL_SCENE());
  Frames(3);
  HOOK::DoHook(HOOK::HookType::BackToMainLayer);
  EXPECT_THAT(TakeHeard(), testing::Contains("StartTianTi"));
}

// A level guide that breaks off, its player walking away from its step, is picked again at the next return to the main
// screen: its first step leaves the hook that starts it.
TEST_F(StarMapGuideTest, ALevelGuideBrokenOffStartsAgainAtTheNextReturn) {
  arriveWithTheLaddersGuideBegun();
  WaitGone("ui_newbie_talk:");
  Settle();
  HOOK::DoHook(HOOK::HookType::BackToMainLayer);
  WaitUntil([&] { return IsShown("ui_newbie_talk:talk_panel"); }, "the ladder's guide again");
  EXPECT_EQ(LEVEL_GUIDE::GetCurrentStep(), "StartTianTi");
}

// The bubble lives on the guide's canvas of its scene, and may be gone when the planet comes to the front.
TEST_F(StarMapGuideTest, APlanetThatArrivesAfterItsBubbleHasGoneIsGuidedAllTheSame) {
  Arrive();
  const auto guide = New<UNIVERSE_GUIDE::clsUniverseGuide>();
  guide->GuideToPlanet(1, "点击进击星球", 1);
  std::vector<engine::NodePtr> pieces = MASK_WIDGET::GuideCanvas().GetChildren();
  for (const engine::NodePtr& piece : pieces) {
    if (piece->GetLayoutName() == "ui_newbie_prompt") piece->RemoveFromParent();
  }
  pieces.clear();
  Frames(300);
  EXPECT_TRUE(keptByGuide({48, 48}));  // The planet is lit, and nothing around it takes a touch.
  Tap("universe:root.nebular_1.planet_1");
  WaitUntil([&] { return !keptByGuide({48, 48}); }, "the screen given back after the planet's tap");
  EXPECT_TRUE(MASK_WIDGET::GuideCanvas().GetChildren().empty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapedStarMapGuideTest,
                         testing::Values("1280x960", "1280x720", "1280x640", "1080x720"));

}  // namespace
}  // namespace tormelix
