#include "screens/main/universe/universe.h"

#include "screens/main/hud/main_panel.h"
#include "screens/main/main_scene_test.h"

namespace tormelix {
namespace {

using testing::Contains;
using UNIVERSE::kQuarterTurn;

constexpr int kColony = 2;
constexpr int kInvasion = 8;

class UniverseTest : public MainSceneTest {
 protected:
  using MainSceneTest::MainSceneTest;

  static int Front() { return MAIN_SCENE::GetUniverse()->GetCurNebularIdx(); }
  static UNIVERSE::clsNebular& Home() { return *MAIN_SCENE::GetUniverse()->GetNebularMap().at(1); }
  static UNIVERSE::clsPlanet& Planet(int id) { return *Home().GetPlanetMap().at(id); }
  static bool ShowsOpenPlate(int id) {
    return Planet(id).GetCProto().GetChildren().back()->Find("text_bg.text.open") != nullptr;
  }

  // One move a frame, each `step` to the right, and the release `step` after the last but one.
  void Stroke(engine::Vec2 point, double step, int moves) {
    engine::Input& input = GetDirector().GetInput();
    input.TouchBegan(point);
    for (int i = 0; i < moves; ++i) {
      Frames(1);
      point.x += step;
      input.TouchMoved(point);
    }
    input.TouchEnded(point);
  }

  void TapPlanet(int id) {
    bool arrived = false;
    Home().MoveToPlanet(id, [&] { arrived = true; });
    WaitUntil([&] { return arrived; });
    EXPECT_NEAR(Planet(id).GetRadian(), kQuarterTurn, kQuarterTurn / 8);
    Stroke(Planet(id).GetCProto().ToWorld({}), 0, 1);
  }
};

// At 3:2 the bar of resources reaches over the top left corner of the map.
class NarrowUniverseTest : public UniverseTest {
 protected:
  NarrowUniverseTest() : UniverseTest({.width = 1080, .height = 720}) {}
};

TEST_F(NarrowUniverseTest, NoPlateOfAStarLiesUnderTheBarOfResources) {
  Arrive();
  const engine::Rect bar = MAIN_PANEL::GetResourceBarBounds().value();
  for (int turn = 0; turn < 3; ++turn) {
    for (const auto& [id, nebular] : MAIN_SCENE::GetUniverse()->GetNebularMap()) {
      if (!nebular->GetStar()) continue;
      const engine::Rect plate = nebular->GetStar()->GetTitleBounds();
      EXPECT_FALSE(plate.x < bar.Right() && plate.Right() > bar.x && plate.Top() > bar.y && plate.y < bar.Top())
          << "nebula " << id << " in front: " << Front();
    }
    Stroke({1100, 100}, -MAIN_SCENE::GetUniverse()->GetShowArea().width * 2 / 7 / 4, 4);
    Frames(15);
  }
}

class ShapedUniverseTest : public UniverseTest, public testing::WithParamInterface<const char*> {
 protected:
  ShapedUniverseTest() : UniverseTest(Sized(GetParam())) {}
};

// The names are pictures whose letters are 44 of their 100 pixels high.
constexpr double kLetterShare = 0.44;

TEST_P(ShapedUniverseTest, NoNameOnTheMapIsUnder18UnitsHigh) {
  Arrive([](UserSaveData& save) { save.Level = 40; });
  std::set<std::string> read;
  const auto expectReadable = [&](const engine::Node& name, const std::string& whose) {
    if (!name.IsShown()) return;
    read.insert(whose);
    EXPECT_GE(kLetterShare * name.GetWorldBounds().height, 18 - 1e-6)
        << whose << " with nebula " << Front() << " in front";
  };
  for (int turn = 0; turn < 3; ++turn) {
    for (const auto& [nebulaId, nebular] : MAIN_SCENE::GetUniverse()->GetNebularMap()) {
      for (const auto& [planetId, planet] : nebular->GetPlanetMap()) {
        engine::Node& title = *planet->GetCProto().GetChildren().back();
        for (const char* look : {"text_bg.text.open", "text_bg.text.closed"}) {
          if (const engine::Node* name = title.Find(look)) expectReadable(*name, fmt::format("planet {}", planetId));
        }
      }
      if (const auto& star = nebular->GetStar(); star && star->GetCProto().IsShown()) {
        const engine::Rect bounds = star->GetTitleBounds();
        read.insert(fmt::format("star of nebula {}", nebulaId));
        EXPECT_GE(kLetterShare * bounds.height, 18 - 1e-6) << "the star of nebula " << nebulaId;
      }
    }
    Stroke({1100, 100}, -MAIN_SCENE::GetUniverse()->GetShowArea().width * 2 / 7 / 4, 4);
    Frames(15);
  }
  // The satellites, the base and the trade centre and the command ship, among them.
  for (const int nebula : {1, 2, 3}) EXPECT_THAT(read, Contains(fmt::format("star of nebula {}", nebula)));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapedUniverseTest, testing::Values("1280x960", "1280x720", "1280x640"));

TEST_F(UniverseTest, CornerSwipesTurnTheCarousel) {
  Arrive();
  const double whole = MAIN_SCENE::GetUniverse()->GetShowArea().width * 2 / 7;
  const engine::Vec2 upperLeft{60, 700};
  const engine::Vec2 lowerRight{1100, 100};
  const struct {
    engine::Vec2 from;
    double share;
    int front;
  } swipes[] = {{upperLeft, -0.1, 1}, {upperLeft, 0.49, 1}, {upperLeft, 0.51, 3},  {lowerRight, -2, 1},
                {lowerRight, -1, 2},  {lowerRight, -1, 3},  {lowerRight, -0.6, 1}, {{400, 120}, -1, 1}};
  for (const auto& swipe : swipes) {
    Stroke(swipe.from, swipe.share * whole / 4, 4);
    Frames(15);
    EXPECT_EQ(Front(), swipe.front) << swipe.from.x << " by " << swipe.share;
  }

  // Leaving while it settles must not leave the map blocked.
  Stroke(lowerRight, -0.6 * whole, 1);
  SCENE::PushScene(*New<SCENE::clsScene>());
  Frames(2);
  SCENE::PopScene();
  Frames(2);
  Stroke(lowerRight, -whole, 1);
  Frames(15);
  EXPECT_EQ(Front(), 3);
}

TEST_F(UniverseTest, PlanetsFollowADragAndCoastAfterAFling) {
  Arrive();
  const engine::Vec2 inTheBand{500, 140};
  const double angle = Planet(kColony).GetRadian();
  const double x = Planet(kColony).GetCProto().ToWorld({}).x;
  Stroke(inTheBand, 2, 24);
  Frames(10);
  EXPECT_NEAR(Planet(kColony).GetRadian(), angle + 48.0 / 480, 1e-3);
  EXPECT_GT(Planet(kColony).GetCProto().ToWorld({}).x, x);

  Stroke(inTheBand, -200, 2);
  EXPECT_DOUBLE_EQ(Home().GetAngularV(), -2 * UNIVERSE::MaxAngularV);
  Frames(200);
  EXPECT_DOUBLE_EQ(Home().GetAngularV(), -UNIVERSE::DefaultAngularV);
}

TEST_F(UniverseTest, APlanetOpensFromItsLevel) {
  USER::clsUser& user = Arrive([](UserSaveData& save) { save.Level = 19; });
  StandInFor("COLONY_UI");
  StandInFor("CHAPTER_LAYER");
  int touches = 0;
  EVENT::AddEventListener(nullptr, Planet(kColony), UNIVERSE::EVENT_TYPE_TOUCH_PLANET, [&] { ++touches; });

  TapPlanet(kInvasion);
  Expect(kTip, "该功能60级以后开启");
  TapPlanet(1);
  LeaveMode();
  EXPECT_TRUE(builtWhileRunning_);
  TapPlanet(kColony);
  Expect(kTip, "该功能20级后开启");
  EXPECT_EQ(touches, 1);
  EXPECT_FALSE(ShowsOpenPlate(kColony));

  user.SetLevel(20);
  Tap("ui_hero_char_upgrade:panel.btn_close");
  EXPECT_TRUE(ShowsOpenPlate(kColony));
  TapPlanet(kColony);
  EXPECT_EQ(SCENE::GetSceneStackSize(), 1);
  EXPECT_FALSE(builtWhileRunning_);
}

}  // namespace
}  // namespace tormelix
