#include "screens/main/universe/universe.h"

#include "drive/draw_log.h"
#include "drive/target.h"
#include "screens/main/hud/main_panel.h"
#include "screens/main/hud/online_reward_button.h"
#include "screens/main/main_scene_test.h"
#include "screens/main/universe/planet_title.h"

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
      // A plate that has stepped back, where no place by its sun was free, shows no name.
      if (const auto& star = nebular->GetStar(); star && star->GetTitleBounds().width > 0) {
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

class FittedUniverseTest : public UniverseTest, public testing::WithParamInterface<const char*> {
 protected:
  FittedUniverseTest() : UniverseTest(Sized(GetParam())) {}

  // A name plate, or the body of a planet or a sun, of whichever nebula.
  struct Shown {
    std::string whose;
    engine::Rect bounds;
    bool plate;
    // Which nebula's, and which body's: the plate's own, or the body itself; 0 for a sun.
    int nebula;
    int body;
    bool front;
    // Of a plate: where it stands by its body, as it was built.
    bool home;
  };

  static std::vector<Shown> ShownOnTheMap() {
    std::vector<Shown> shown;
    const UNIVERSE::clsUniverse& universe = *MAIN_SCENE::GetUniverse();
    for (const auto& [nebulaId, nebular] : universe.GetNebularMap()) {
      const bool front = nebular == universe.GetNebularList()[Front() - 1];
      const auto add = [&](std::string whose, const engine::Rect& bounds, bool plate, int body, bool home = false) {
        if (bounds.width > 0) shown.push_back({std::move(whose), bounds, plate, nebulaId, body, front, home});
      };
      for (const auto& [planetId, planet] : nebular->GetPlanetMap()) {
        const PLANET_TITLE::clsTitleBase& title = planet->GetTitle();
        add(fmt::format("planet {}", planetId), planet->GetTitle().GetNameBounds(), true, planetId, title.AtHome());
        add(fmt::format("the body of planet {}", planetId), planet->GetBodyBounds(), false, planetId);
      }
      if (const auto& star = nebular->GetStar()) {
        add(fmt::format("star of nebula {}", nebulaId), star->GetTitleBounds(), true, 0, star->GetTitle().AtHome());
        add(fmt::format("the sun of nebula {}", nebulaId), star->GetBodyBounds(), false, 0);
      }
    }
    return shown;
  }

  static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Top() && b.y < a.Top();
  }

  // Turns the planets round once, three degrees at a time, with each nebula in front, and swipes them on from the
  // upper left corner, which brings the one behind to the front.
  void GoRoundEveryFront(const std::function<void(int front)>& look) {
    std::set<int> fronts;
    for (int turn = 0; turn < 3; ++turn) {
      const int front = *fronts.insert(Front()).first;
      for (int step = 0; step < 120; ++step) {
        for (const auto& nebular : MAIN_SCENE::GetUniverse()->GetNebularList()) nebular->RefreshPlanetPos(1);
        look(front);
      }
      const double swipe = MAIN_SCENE::GetUniverse()->GetShowArea().width * 2 / 7;
      Stroke({60, GetDirector().GetVisibleSize().height - 20}, swipe / 4, 4);
      Frames(15);
    }
    EXPECT_THAT(fronts, testing::ElementsAre(1, 2, 3));
  }

  // By the player's own touches, with each nebula in front, round to the left and back to the right from the other
  // corner: eight drags of 400 units in the band turn the planets round once, and each coasts for a second after.
  void DragRoundEveryFront(const std::function<void(std::string_view when)>& look) {
    const engine::Size screen = GetDirector().GetVisibleSize();
    engine::Input& input = GetDirector().GetInput();
    const auto stroke = [&](engine::Vec2 finger, double step, int moves, std::string_view when) {
      input.TouchBegan(finger);
      for (int move = 0; move < moves; ++move) {
        Frames(1);
        finger.x += step;
        input.TouchMoved(finger);
        look(when);
      }
      input.TouchEnded(finger);
    };
    const auto rest = [&](int frames, std::string_view when) {
      for (int frame = 0; frame < frames; ++frame) {
        Frames(1);
        look(when);
      }
    };
    const double swipe = MAIN_SCENE::GetUniverse()->GetShowArea().width * 2 / 7;
    for (int turn = 0; turn < 6; ++turn) {
      for (int drag = 0; drag < 8; ++drag) {
        stroke({0.35 * screen.width, 0.3 * screen.height}, 8, 50, "in a drag");
        rest(60, "coasting");
      }
      const bool left = turn < 3;
      stroke(left ? engine::Vec2{1100, 100} : engine::Vec2{60, screen.height - 20}, (left ? -swipe : swipe) / 10, 10,
             "in a swipe");
      rest(15, "in a swipe");
    }
  }
};

// A veteran's map, where every feature is open: its planets go round once while each nebula stands in front, and the
// nebulae are swiped round both ways. A planet's plate may lie on its planet; a sun's only where it was built, by the
// sun's corner.
TEST_P(FittedUniverseTest, NoPlateLiesOnAnotherOrOnABodyOrLeavesTheScreen) {
  Arrive([](UserSaveData& save) { save.Level = 60; });
  const engine::Size screen = GetDirector().GetVisibleSize();
  const auto whole = [&](const engine::Rect& plate) {
    return plate.x >= -1e-6 && plate.y >= -1e-6 && plate.Right() <= screen.width + 1e-6 &&
           plate.Top() <= screen.height + 1e-6;
  };
  std::set<std::string> faults;
  const auto check = [&](std::string_view when) {
    const auto shown = ShownOnTheMap();
    for (const Shown& plate : shown) {
      if (!plate.plate) continue;
      if (!whole(plate.bounds)) faults.insert(fmt::format("{} leaves the screen {}", plate.whose, when));
      for (const Shown& other : shown) {
        const bool itself = &other == &plate || (other.plate && &other < &plate);
        const bool ownBody = !other.plate && other.nebula == plate.nebula && other.body == plate.body;
        if (itself || (ownBody && (plate.body != 0 || plate.home)) || !Overlap(plate.bounds, other.bounds)) continue;
        faults.insert(fmt::format("{} lies on {} {}, nebula {} in front", plate.whose, other.whose, when, Front()));
      }
    }
  };
  const double swipe = MAIN_SCENE::GetUniverse()->GetShowArea().width * 2 / 7;
  // Round to the left, and back to the right from the other corner.
  for (int turn = 0; turn < 6; ++turn) {
    // A degree at a time, the turn of 20 frames at the default speed.
    for (int step = 0; step < 360; ++step) {
      for (const auto& nebular : MAIN_SCENE::GetUniverse()->GetNebularList()) nebular->RefreshPlanetPos(1.0 / 3);
      check("at rest");
    }
    engine::Input& input = GetDirector().GetInput();
    const bool left = turn < 3;
    engine::Vec2 finger = left ? engine::Vec2{1100, 100} : engine::Vec2{60, screen.height - 20};
    input.TouchBegan(finger);
    for (int move = 0; move < 10; ++move) {
      Frames(1);
      finger.x += (left ? -swipe : swipe) / 10;
      input.TouchMoved(finger);
      check("in a swipe");
    }
    input.TouchEnded(finger);
    for (int frame = 0; frame < 15; ++frame) {
      Frames(1);
      check("in a swipe");
    }
  }
  EXPECT_THAT(faults, testing::IsEmpty());
}

// Through the player's own touches, at rest, dragged, coasting and swiped round both ways: a plate stands by the body
// it names, within its own height of it and with no other body nearer, or steps back. The trade centre's stood above
// the ladder's planet, far from its sun, and the base's beside the alliance's planet.
TEST_P(FittedUniverseTest, EveryPlateStandsByItsOwnBodyOrNone) {
  Arrive([](UserSaveData& save) { save.Level = 60; });
  const auto gap = [](const engine::Rect& a, const engine::Rect& b) {
    return std::hypot(std::max({0.0, a.x - b.Right(), b.x - a.Right()}), std::max({0.0, a.y - b.Top(), b.y - a.Top()}));
  };
  // Two plates that make way for each other stand so far apart, and may stand as near another body as their own.
  constexpr double kPlateGap = 2;
  std::set<std::string> faults;
  const auto check = [&](std::string_view when) {
    const auto shown = ShownOnTheMap();
    for (const Shown& plate : shown) {
      if (!plate.plate) continue;
      const auto own = std::ranges::find_if(shown, [&](const Shown& body) {
        return !body.plate && body.nebula == plate.nebula && body.body == plate.body;
      });
      const double ownGap = own == shown.end() ? INFINITY : gap(plate.bounds, own->bounds);
      if (ownGap > plate.bounds.height)
        faults.insert(
            fmt::format("{} stands {:.0f} from its body {}, nebula {} in front", plate.whose, ownGap, when, Front()));
      for (const Shown& other : shown) {
        if (other.plate || &other == &*own || gap(plate.bounds, other.bounds) + kPlateGap >= ownGap) continue;
        faults.insert(fmt::format("{} stands by {} {}, nebula {} in front", plate.whose, other.whose, when, Front()));
      }
    }
  };
  DragRoundEveryFront(check);
  EXPECT_THAT(faults, testing::IsEmpty());
}

// The front nebula's planets, turned by hand, pass clear of the suns of the nebulae in the corners: what a planet draws
// (its box, which reaches up to a tenth beyond its rings and marks) stays off a sun's globe (a third of the sun's box
// from its middle). At 1024x768 the zodiac's ring and the invasion's marks lay over the trade centre's sun.
TEST_P(FittedUniverseTest, NoFrontPlanetPassesOverASunInACorner) {
  Arrive([](UserSaveData& save) { save.Level = 60; });
  constexpr double kBeyondTheDrawing = 0.1;
  std::set<std::string> faults;
  DragRoundEveryFront([&](std::string_view when) {
    // In a swipe the nebulae pass each other on their way round.
    if (when == "in a swipe") return;
    const auto& nebulae = MAIN_SCENE::GetUniverse()->GetNebularList();
    const auto& front = nebulae[Front() - 1];
    for (const auto& corner : nebulae) {
      if (corner == front || !corner->GetStar()) continue;
      const engine::Rect sun = corner->GetStar()->GetBodyBounds();
      for (const auto& [id, planet] : front->GetPlanetMap()) {
        const engine::Rect body = planet->GetBodyBounds();
        if (sun.width == 0 || body.width == 0) continue;
        const double reach = (0.5 - kBeyondTheDrawing) * body.width + sun.width / 3;
        if ((body.Center() - sun.Center()).Length() < reach)
          faults.insert(fmt::format("planet {} passes over the sun of nebula {} {}", id, corner->GetNebularId(), when));
      }
    }
  });
  EXPECT_THAT(faults, testing::IsEmpty());
}

// The front planets go round below the HUD's buttons, with a prize ready so that the online reward's button shows
// "可领取!" and pulses, caught at its largest.
TEST_P(FittedUniverseTest, NoFrontPlanetPassesUnderTheHudsButtons) {
  Arrive([](UserSaveData& save) { save.Level = 60; });
  AdvanceClock(3600);
  Expect("ui_main:activity_panel.btn_online_rewards.time", "可领取!");
  engine::Node& online = MAIN_PANEL::GetInstance()->Child("activity_panel.btn_online_rewards");
  std::set<std::string> faults;
  GoRoundEveryFront([&](int front) {
    online.StopAllActions();
    online.SetScale(MAIN_PANEL::kPulseScale);
    for (const engine::Node* control : drive::PressableControls(GetDirector())) {
      for (const auto& [id, planet] : MAIN_SCENE::GetUniverse()->GetNebularList()[front - 1]->GetPlanetMap()) {
        if (Overlap(planet->GetBodyBounds(), control->GetWorldBounds()))
          faults.insert(fmt::format("planet {} passes under {}", id, control->Describe()));
      }
    }
  });
  EXPECT_THAT(faults, testing::IsEmpty());
}

// The open palette's buttons stand apart from the HUD's others, and cover no name on the map.
TEST_P(FittedUniverseTest, TheOpenPaletteStandsApartAndCoversNoName) {
  Arrive([](UserSaveData& save) { save.Level = 60; });
  Tap("ui_main:btn_panel.btn_flex");
  Frames(30);
  const auto inADrawer = [](const engine::Node& control) {
    const std::string name = control.Describe();
    return name.starts_with("ui_main:btn_panel.bottom_panel") || name.starts_with("ui_main:btn_panel.right_panel");
  };
  constexpr double kApart = 4;
  std::set<std::string> faults;
  std::vector<const engine::Node*> drawers, others;
  for (const engine::Node* control : drive::PressableControls(GetDirector()))
    (inADrawer(*control) ? drawers : others).push_back(control);
  for (const engine::Node* drawn : drawers) {
    const engine::Rect bounds = drawn->GetWorldBounds();
    const engine::Rect around{bounds.x - kApart, bounds.y - kApart, bounds.width + 2 * kApart,
                              bounds.height + 2 * kApart};
    for (const engine::Node* other : others) {
      if (Overlap(around, other->GetWorldBounds()))
        faults.insert(fmt::format("{} touches {}", drawn->Describe(), other->Describe()));
    }
  }
  GoRoundEveryFront([&](int) {
    for (const Shown& shown : ShownOnTheMap()) {
      for (const engine::Node* drawn : drawers) {
        if (shown.plate && Overlap(shown.bounds, drawn->GetWorldBounds()))
          faults.insert(fmt::format("{} lies under {}", shown.whose, drawn->Describe()));
      }
    }
  });
  EXPECT_THAT(faults, testing::IsEmpty());
}

// Whichever planet passes in front of another, or of its sun, the names of both are drawn over it.
TEST_P(FittedUniverseTest, NoBodyPassesOverAName) {
  Arrive([](UserSaveData& save) { save.Level = 60; });
  const auto isName = [](const DrawLog::Drawn& drawn) { return UI_BASE::IsPictureOfWords(drawn.file); };
  std::set<std::string> faults;
  int names = 0;
  GoRoundEveryFront([&](int) {
    for (const auto& [nebulaId, nebular] : MAIN_SCENE::GetUniverse()->GetNebularMap()) {
      DrawLog log;
      log.DrawTree(nebular->GetCProto());
      names += static_cast<int>(std::ranges::count_if(log.GetDrawn(), isName));
      for (const std::string& fault : log.Covered(isName)) faults.insert(fmt::format("nebula {}: {}", nebulaId, fault));
    }
  });
  EXPECT_GT(names, 0);
  EXPECT_THAT(faults, testing::IsEmpty());
}

// A tap goes to what is drawn where it lands. The trade centre's sun is a globe in a glow that fills its box, and is
// drawn over planet 10, the ruins, when they pass behind it. Each case turns the planets a degree at a time until the
// ruins stand so, then taps their middle.
TEST_P(FittedUniverseTest, ATapGoesToTheBodyDrawnWhereItLands) {
  constexpr int kRuins = 10;
  Arrive();
  Stroke({1100, 100}, -MAIN_SCENE::GetUniverse()->GetShowArea().width * 2 / 7 / 4, 4);
  Frames(15);
  ASSERT_EQ(Front(), 2);
  UNIVERSE::clsNebular& trade = *MAIN_SCENE::GetUniverse()->GetNebularMap().at(2);
  const UNIVERSE::clsStar& sun = *trade.GetStar();
  UNIVERSE::clsPlanet& ruins = *trade.GetPlanetMap().at(kRuins);
  std::vector<std::string> opened;
  FEATURES::Register(FEATURES::Window{"STORE_WINDOW"}, [&] { opened.emplace_back("store"); });
  StandInFor("LOTTERY");
  EVENT::AddEventListener(nullptr, ruins, UNIVERSE::EVENT_TYPE_TOUCH_PLANET, [&] { opened.emplace_back("ruins"); });

  // Behind the sun, inside its box, and so far out from its middle, in halves of the box's width.
  const auto standsBehind = [&](double nearest, double farthest) {
    const engine::Rect box = sun.GetBodyBounds();
    const engine::Vec2 middle = ruins.GetCProto().ToWorld({});
    const double out = (middle - sun.GetCProto().ToWorld({})).Length() / (box.width / 2);
    return ruins.GetBodyBounds().width > 0 && ruins.GetCProto().GetZOrder() < sun.GetCProto().GetZOrder() &&
           box.Contains(middle) && out >= nearest && out <= farthest;
  };
  const struct {
    const char* where;
    double nearest, farthest;
    const char* opens;
  } cases[] = {
      // Only the sun's glow lies over the ruins there: the player sees the planet.
      {"beside the sun, in its glow", 0.75, 1.5, "ruins"},
      {"behind the sun's globe", 0, 0.5, "store"},
  };
  for (const auto& tapped : cases) {
    SCOPED_TRACE(tapped.where);
    bool found = false;
    for (int degree = 0; degree < 360 && !found; ++degree) {
      trade.RefreshPlanetPos(1.0 / 3);
      found = standsBehind(tapped.nearest, tapped.farthest);
    }
    ASSERT_TRUE(found);
    opened.clear();
    Stroke(ruins.GetCProto().ToWorld({}), 0, 0);
    Frames(kFadeFrames);
    if (leaveMode_) LeaveMode();
    EXPECT_THAT(opened, testing::ElementsAre(tapped.opens));
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, FittedUniverseTest, testing::Values("1280x720", "1024x768", "1440x720"));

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

// Ten moves of a tenth of the whole swipe add up to a hair less than the whole, from which the settle has almost
// nothing left to go: it still arrives, and the map takes the next swipe.
TEST_F(UniverseTest, ASwipeThatEndsAHairShortOfTheWholeWaySettles) {
  Arrive();
  const double whole = MAIN_SCENE::GetUniverse()->GetShowArea().width * 2 / 7;
  for (const int front : {2, 3}) {
    Stroke({1100, 100}, -whole / 10, 10);
    Frames(15);
    EXPECT_EQ(Front(), front);
  }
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

// A planet's glow, drawn over the planet behind it, leaves that planet its taps; the planet in front keeps those on its
// own disc, and those on its glow where nothing else is drawn. The colony is turned to the front and the invasion set
// behind it, its middle in the colony's glow.
TEST_F(UniverseTest, AGlowLeavesTheTapToThePlanetDrawnUnderIt) {
  Arrive([](UserSaveData& save) { save.Level = 19; });
  bool arrived = false;
  Home().MoveToPlanet(kColony, [&] { arrived = true; });
  WaitUntil([&] { return arrived; });
  UNIVERSE::clsPlanet& front = Planet(kColony);
  UNIVERSE::clsPlanet& behind = Planet(kInvasion);
  // Of half the width of the colony's box: its disc ends at two thirds, its glow at the box's edge.
  const auto along = [&](double share) {
    return front.GetCProto().ToWorld({}) + engine::Vec2{share * front.GetBodyBounds().width / 2, 0};
  };
  behind.SetVisible(true);
  behind.UpdateScale(front.GetCProto().GetScale().x);
  behind.SetPosition(Home().GetCProto().ToLocal(along(0.85)));
  behind.GetCProto().SetZOrder(front.GetCProto().GetZOrder() - 1);
  std::vector<int> touched;
  for (const int id : {kColony, kInvasion}) {
    EVENT::AddEventListener(nullptr, Planet(id), UNIVERSE::EVENT_TYPE_TOUCH_PLANET, [&, id] { touched.push_back(id); });
  }

  const struct {
    const char* where;
    double share;
    int touches;
  } cases[] = {
      {"on the planet behind, under the glow", 0.85, kInvasion},
      {"on the colony's disc, over the planet behind", 0.4, kColony},
      {"on the colony's glow, where nothing is behind it", -0.85, kColony},
  };
  for (const auto& tapped : cases) {
    SCOPED_TRACE(tapped.where);
    touched.clear();
    Stroke(along(tapped.share), 0, 0);
    Frames(2);
    EXPECT_THAT(touched, testing::ElementsAre(tapped.touches));
  }
}

}  // namespace
}  // namespace tormelix
