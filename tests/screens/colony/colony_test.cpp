#include "screens/colony/colony_ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/bitmap.h"
#include "core/const.h"
#include "core/hook.h"
#include "core/step_hook.h"
#include "drive/draw_log.h"
#include "drive/target.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "engine/widgets/label.h"
#include "screens/colony/colony_model.h"
#include "screens/colony/colony_planet.h"
#include "screens/colony/colony_window.h"
#include "screens/common/cmd.h"
#include "screens/guide/level_guide.h"
#include "screens/guide/mask_widget.h"
#include "support/logged_in_test.h"
#include "ui/window/window_base.h"

namespace tormelix {
namespace {

using COLONY_UI::clsScroll;
using engine::Vec2;

constexpr double kStep = 1.0 / 60;
constexpr Vec2 kRange{880, 840};

// Drags over a few frames, releasing `releaseAfter` seconds after the last move.
clsScroll fling(Vec2 from, Vec2 to, double releaseAfter = kStep) {
  clsScroll scroll(kRange);
  scroll.Begin(from, 0);
  scroll.Move(from + (to - from) * 0.5, kStep);
  scroll.Move(to, 2 * kStep);
  scroll.End(to, 2 * kStep + releaseAfter);
  return scroll;
}

int glideFrames(clsScroll& scroll) {
  int frames = 0;
  while (scroll.Glide(kStep) && frames < 600) ++frames;
  return frames;
}

TEST(ColonyScroll, TheMapFollowsTheFingerAndStopsAtItsEdges) {
  clsScroll scroll(kRange);
  scroll.Begin({600, 300}, 0);
  scroll.Move({700, 250}, kStep);
  EXPECT_EQ(scroll.GetViewPoint(), (Vec2{-100, 50})) << "the map goes with the finger, so the view the other way";
  scroll.Move({5000, 250}, 2 * kStep);
  EXPECT_EQ(scroll.GetViewPoint(), (Vec2{-880, 50}));
}

TEST(ColonyScroll, AFlingGlidesAtMostAThousandAndRestsWithinASecond) {
  clsScroll fast = fling({0, 300}, {400, 300});  // 12000 a second.
  ASSERT_TRUE(fast.IsGliding());
  fast.SetViewPoint({0, 0});
  const Vec2 start = fast.GetViewPoint();
  fast.Glide(kStep);
  EXPECT_NEAR(fast.GetViewPoint().x - start.x, -1000 * kStep, 1e-9);
  EXPECT_EQ(fast.GetViewPoint().y, start.y) << "a level fling glides level";
  EXPECT_NEAR(glideFrames(fast), 59, 1);

  clsScroll edge = fling({0, 300}, {-400, 300});
  edge.SetViewPoint({870, 0});
  EXPECT_FALSE(edge.Glide(kStep)) << "the edge ends it on that frame";
  EXPECT_EQ(edge.GetViewPoint().x, 880);
}

TEST(ColonyScroll, AStillOrInstantReleaseDoesNotGlide) {
  EXPECT_FALSE(fling({0, 0}, {0, 0}).IsGliding());
  clsScroll instant(kRange);
  instant.Begin({0, 0}, 1);
  instant.End({300, 0}, 1);
  EXPECT_FALSE(instant.IsGliding()) << "no time since the last sample: no speed";
}

TEST(ColonyWindow, TheLogSaysHowLongAgo) {
  const std::pair<int64_t, std::string_view> cases[] = {
      {0, "0秒前"},      {59, "59秒前"},      {60, "1分钟前"},  {3599, "59分钟前"},
      {3600, "1小时前"}, {86399, "23小时前"}, {86400, "1天前"},
  };
  for (const auto& [age, text] : cases) EXPECT_EQ(COLONY_WINDOW::TimeAgoText(age), text) << age;
}

class ColonyTest : public LoggedInTest {
 protected:
  using LoggedInTest::LoggedInTest;

  COLONY_UI::clsColonyUI& Enter() {
    EnterMode(COLONY_UI::LoadUI, 40);
    return *COLONY_UI::GetColonyInstance();
  }

  void Leave() {
    Tap("ui_colonize_panel:btn_close");
    Frames(2);
  }

  static std::optional<CONST_DATA::PlanetStatus> StatusOf(const COLONY_UI::clsColonyUI& view, int planetId) {
    return view.GetPlanet(planetId)->GetPlanetStatus();
  }
};

// The colony's guide lights the planet that an enemy holds on a new record, and goes on to its attack.
TEST_F(ColonyTest, TheGuideLightsItsHeldPlanet) {
  LogIn([](UserSaveData& save) { save.Level = 20; });
  const COLONY_UI::clsColonyUI& view = Enter();
  LEVEL_GUIDE::eventProgressDisplay(GUIDE_STEP::StartColony_4);
  Frames(2);
  const auto place = view.GetPlanetPosAndCSize(1004);
  ASSERT_TRUE(place);
  const engine::Node* press = MASK_WIDGET::GuideCanvas().FindChildByTag(MASK_WIDGET::ARMATURE_PRESS_TAG);
  ASSERT_NE(press, nullptr);
  EXPECT_EQ(press->GetPosition(),
            (engine::Rect{place->first.x, place->first.y, place->second.width, place->second.height}.Center()));
  EXPECT_TRUE(HOOK::IsStepAwaited(GUIDE_STEP::StartColony_5));
}

TEST_F(ColonyTest, ANewRecordShowsTheGuidePlanetHeldAndKeepsTheModelsChangesForTheLogin) {
  LogIn([](UserSaveData& save) { save.Level = 20; });
  COLONY_UI::clsColonyUI& view = Enter();
  EXPECT_EQ(StatusOf(view, 1004), CONST_DATA::PLANET_STATUS_ENEMY_NPC);
  EXPECT_TRUE(view.IsPlanetOccupied(1004));
  const auto place = view.GetPlanetPosAndCSize(1004);
  ASSERT_TRUE(place);
  EXPECT_GT(place->second.width, 60);
  EXPECT_TRUE(IsShown("colony_map:planets.planet_1004"));
  EXPECT_EQ(COLONY_UI::GetInstance()->GetJsonPath(), "publish/ui_colonize_panel.json");

  // A planet above the player's level only tells what it needs.
  const auto high =
      std::ranges::find_if(COLONY_MODEL::GetPlanetInfoMap(), [](const auto& row) { return row.second.Grade > 20; });
  ASSERT_FALSE(StatusOf(view, high->first));
  view.MoveToPlanet(high->first);
  Frames(40);
  Tap(fmt::format("colony_map:planets.planet_{}", high->first));
  Expect(kTip, fmt::format("探索条件：等级{}", high->second.Grade));

  // The model works on the player's own record, which the next visit takes as it is.
  view.GetModel().GetInfoListMap()[ColonyInfoType::INFO_TYPE_MAIN_ATTACK].push_back({.takeTime = 5, .win = true});
  Leave();
  EXPECT_EQ(COLONY_UI::GetColonyInstance(), nullptr);
  Enter();
  EXPECT_EQ(USER::GetPlayer().GetColonyData()->InfoListMap.at(ColonyInfoType::INFO_TYPE_MAIN_ATTACK).size(), 1u);
  EXPECT_EQ(COLONY_UI::GetColonyInstance()->GetModel().GetTotalInfoList().size(), 1u);
}

// The view opens on the base, and the planet that the guide points at stands whole beside it, name and all.
TEST_F(ColonyTest, TheGuidePlanetShowsWholeWhereTheViewOpens) {
  LogIn([](UserSaveData& save) { save.Level = 20; });
  const COLONY_UI::clsColonyUI& view = Enter();
  const engine::Rect screen = engine::Rect{0, 0, CONST::VISIBLE_WIDTH(), CONST::VISIBLE_HEIGHT()};
  const engine::Node& planet = view.GetPlanet(1004)->GetCProto();
  ASSERT_TRUE(std::ranges::any_of(planet.GetChildren(), [](const engine::NodePtr& child) {
    return dynamic_cast<const engine::Label*>(child.get()) != nullptr;
  }));
  for (const engine::NodePtr& child : planet.GetChildren()) {
    const engine::Rect box = child->GetWorldBounds();
    EXPECT_TRUE(screen.Contains({box.x, box.y}) && screen.Contains({box.Right(), box.Top()}))
        << box.x << "," << box.y << " " << box.width << "x" << box.height;
  }
}

// While a planet's pop-up is up, the guide finds that planet as the player sees it, its rings and name with it, to
// keep it in sight of the attack's bubble; and the base with its rings. With the pop-up gone, no planet is chosen.
TEST_F(ColonyTest, TheChosenPlanetAndTheBaseAreMeasuredWithAllThatIsDrawnAboutThem) {
  LogIn([](UserSaveData& save) { save.Level = 20; });
  const COLONY_UI::clsColonyUI& view = Enter();
  const auto panel = COLONY_UI::GetInstance();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->GetChosenPlanet());
  // An effect's frame may swing a few units past the box of its figure at rest.
  constexpr double kSwing = 5;
  const auto holdsAllDrawn = [](const engine::Node& planet, const engine::Rect& box) {
    DrawLog drawn;
    drawn.DrawTree(planet);
    EXPECT_GE(drawn.GetDrawn().size(), 2u);
    for (const DrawLog::Drawn& piece : drawn.GetDrawn()) {
      EXPECT_TRUE(piece.box.x >= box.x - kSwing && piece.box.Right() <= box.Right() + kSwing &&
                  piece.box.y >= box.y - kSwing && piece.box.Top() <= box.Top() + kSwing)
          << piece.file << " at " << piece.box.x << "," << piece.box.y << " " << piece.box.width << "x"
          << piece.box.height << ", the planet at " << box.x << "," << box.y << " " << box.width << "x" << box.height;
    }
  };
  const std::optional<engine::Rect> base = panel->GetHomePlanet();
  ASSERT_TRUE(base);
  holdsAllDrawn(view.GetMainPlanet()->GetCProto(), *base);
  Tap("colony_map:planets.planet_1004");
  Wait("ui_colonize_reward:");
  Frames(20);
  const std::optional<engine::Rect> chosen = panel->GetChosenPlanet();
  ASSERT_TRUE(chosen);
  holdsAllDrawn(view.GetPlanet(1004)->GetCProto(), *chosen);
  ASSERT_TRUE(view.GetPlanet(1004)->GetNameBounds());
  Tap("10,200");
  WaitGone("ui_colonize_reward:");
  Frames(2);
  EXPECT_FALSE(panel->GetChosenPlanet());
}

// Where the view opens, on the base, no planet stands under the title bar, where it would show through the bar with
// its rings and name cut: on a wide screen, a 16:9 one and a 4:3 one.
class ColonyShapesTest : public ColonyTest, public testing::WithParamInterface<const char*> {
 protected:
  ColonyShapesTest() : ColonyTest(Sized(GetParam())) {}
};

TEST_P(ColonyShapesTest, WhereTheViewOpensNoPlanetStandsUnderTheTitleBar) {
  LogIn([](UserSaveData& save) { save.Level = 20; });
  const COLONY_UI::clsColonyUI& view = Enter();
  const double bar = BoundsOf("ui_colonize_panel:title_panel").y;
  for (const auto& [planetId, grid] : COLONY_MODEL::GetPlanetGridMap()) {
    for (const engine::NodePtr& child : view.GetPlanet(planetId)->GetCProto().GetChildren()) {
      const engine::Rect box = child->GetWorldBounds();
      const bool onScreen = box.width > 0 && box.Right() > 0 && box.x < CONST::VISIBLE_WIDTH();
      EXPECT_TRUE(!onScreen || box.Top() <= bar || box.y >= CONST::VISIBLE_HEIGHT())
          << planetId << " at " << box.x << "," << box.y << " " << box.width << "x" << box.height;
    }
  }
}

// A name shows whole, on the screen and clear of the header and the mode's buttons, where the map opens
// and all the while that it is dragged round, in steps, far past each of its edges.
TEST_P(ColonyShapesTest, NamesStayWholeAndClearWhileTheMapIsDragged) {
  constexpr double kNear = 8;
  LogIn([](UserSaveData& save) { save.Level = 60; });
  const COLONY_UI::clsColonyUI& view = Enter();
  const std::vector<std::pair<std::string, engine::Rect>> covers = {
      {"the header", BoundsOf("ui_colonize_panel:title_panel")},
      {"the back button", BoundsOf("ui_colonize_panel:btn_close")},
      {"the mode's buttons", BoundsOf("ui_colonize_panel:panel")}};
  const engine::Rect screen = engine::Rect::Of(GetDirector().GetVisibleSize());
  std::set<std::string> faults;
  std::set<std::string> named;
  const auto look = [&](std::string_view when) {
    for (const auto& [planetId, grid] : COLONY_MODEL::GetPlanetGridMap()) {
      for (const engine::NodePtr& child : view.GetPlanet(planetId)->GetCProto().GetChildren()) {
        const auto* label = dynamic_cast<const engine::Label*>(child.get());
        if (!label || !label->IsShown()) continue;
        named.insert(label->GetText());
        const engine::Rect name = label->GetWorldBounds();
        if (!screen.Contains({name.x, name.y}) || !screen.Contains({name.Right(), name.Top()}))
          faults.insert(fmt::format("{} leaves the screen {}", label->GetText(), when));
        for (const auto& [whose, cover] : covers) {
          // A name that only touches a button still reads as the button's.
          const engine::Rect near{cover.x - kNear, cover.y - kNear, cover.width + 2 * kNear, cover.height + 2 * kNear};
          if (name.Overlaps(near)) faults.insert(fmt::format("{} lies on {} {}", label->GetText(), whose, when));
        }
        // It names a planet in sight, and sits by it rather than floating above a sliver at the screen's edge.
        const engine::Rect planet = view.GetPlanet(planetId)->getSpriteNode().GetWorldBounds();
        if (!screen.Contains(planet.Center()))
          faults.insert(fmt::format("{} names a planet that the edge cuts {}", label->GetText(), when));
        if (name.y > planet.Top() + kNear)
          faults.insert(fmt::format("{} floats above its planet {}", label->GetText(), when));
      }
    }
  };
  look("where the map opens");
  engine::Input& input = GetDirector().GetInput();
  for (const Vec2 way : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}, Vec2{-1, 0}, Vec2{1, -1}}) {
    for (int stroke = 0; stroke < 4; ++stroke) {
      Vec2 finger = screen.Center() - way * 200;
      input.TouchBegan(finger);
      for (int move = 0; move < 10; ++move) {
        Frames(1);
        finger = finger + way * 40;
        input.TouchMoved(finger);
        look("while the map is dragged");
      }
      input.TouchEnded(finger);
      Frames(70);
      look("once it rests");
    }
  }
  EXPECT_GT(named.size(), 10u);
  EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, ColonyShapesTest, testing::Values("1280x640", "1280x720", "1280x960"));

// With the view at the top of the map, the planets of the bottom rows are nearest the eye: they grow, but stay planets
// and do not swell over the screen, where they would take the taps meant for others.
TEST_F(ColonyTest, FromTheMapsTopTheNearestPlanetsStayPlanetSized) {
  LogIn([](UserSaveData& save) { save.Level = 20; });
  COLONY_UI::clsColonyUI& view = Enter();
  view.MoveTo({0, CONST_DATA::UNIVERSE_HEIGHT});
  Frames(40);
  for (const auto& [planetId, grid] : COLONY_MODEL::GetPlanetGridMap()) {
    EXPECT_LT(view.GetPlanet(planetId)->GetCProto().GetScale().x, 2) << planetId;
  }
}

TEST_F(ColonyTest, ASyncMovesLostPlanetsToTheEnemyAndListsTheLogNewestFirst) {
  LogIn([](UserSaveData& save) { save.Level = 20; });
  COLONY_UI::clsColonyUI& view = Enter();
  COLONY_MODEL::clsColonyModel& model = view.GetModel();
  model.GetEnemyMap().erase(1004);
  model.GetOwnedMap()[1004] = {.gainTime = 0};
  model.SetSaveGold(50);

  msg::colony::ColonySyncData sync;
  sync.newEnemyMap = {{1004, {.enemyType = ColonyEnemyType::ENEMY_TYPE_NPC, .enemyId = 1004}}};
  sync.newInfoListMap = {
      {ColonyInfoType::INFO_TYPE_ENEMY_NPC,
       {{.takeTime = 100, .planetId = 1004, .enemyId = 1004}, {.takeTime = 200, .planetId = 1004, .enemyId = 1004}}}};
  sync.saveGold = 0;
  model.UpdateColonyData(sync);
  view.UpdateColonyUI(sync);
  EXPECT_FALSE(model.GetOwnedMap().contains(1004));
  EXPECT_EQ(StatusOf(view, 1004), CONST_DATA::PLANET_STATUS_ENEMY_NPC);
  EXPECT_EQ(model.GetSaveGold(), 0);
  model.UpdateColonyData({.nextInvadeTime = 7});
  EXPECT_EQ(model.GetSaveGold(), 0) << "a sync without gas leaves it";

  const std::vector<ColonyInfoData> rows = model.GetTotalInfoList();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].takeTime, 200);
  EXPECT_EQ(rows[0].infoType, ColonyInfoType::INFO_TYPE_ENEMY_NPC);
  EXPECT_EQ(rows[0].status, CONST_DATA::INFO_STATUS_NEW);
  EXPECT_TRUE(model.GetDefence().RoleIdMap.empty() && model.GetDefence().StarSkillMap.empty());
}

// A planet whose holder has no defence to meet: the attack says why, and the planet keeps its holder's name.
TEST_F(ColonyTest, AnAttackOnAHolderWithNoDefenceSaysWhyAndKeepsTheHolder) {
  const ColonyEnemyData holder{
      .enemyType = ColonyEnemyType::ENEMY_TYPE_USER, .enemyId = 4242, .gold = 720, .name = "无防舰长", .level = 20};
  LogIn([&](UserSaveData& save) {
    save.Level = 20;
    save.ColonyData.emplace().EnemyMap[1001] = holder;
  });
  COLONY_UI::clsColonyUI& view = Enter();
  view.MoveToPlanet(1001);
  Frames(40);
  Tap("colony_map:planets.planet_1001");
  Tap("ui_colonize_reward:btn_attack");
  Expect(kTip, "找不到这名指挥官的防守阵容");
  EXPECT_FALSE(IsShown("ui_fight_info_colony:panel"));
  EXPECT_EQ(view.GetModel().GetEnemyMap().at(1001), holder);
}

TEST_F(ColonyTest, TheBaseTellsWhenThereIsNothingAndPaysTheServersCount) {
  LogIn([](UserSaveData& save) { save.Level = 20; });
  Enter();
  Tap("colony_map:planets.main");
  Wait("ui_colonize_statistic:panel.reward.btn_get_reward");
  Expect("ui_colonize_statistic:panel.reward.number", "0");
  EXPECT_LT(WINDOW_BASE::GetActivedWindow()->Child("panel.reward.btn_get_reward").GetColor().r, 255) << "grey";
  Tap("ui_colonize_statistic:panel.reward.btn_get_reward");
  Expect(kTip, "当前没有任何奖励可领取！");

  // The tip lies over the base's figures and hides them: away from its own text, each row inside its frame is one
  // colour, as it is where nothing lies behind.
  const backend::Bitmap shot = backend::LoadBitmap(Shot("colony_no_reward.png"));
  const engine::Rect tip = BoundsOf("ui_msg_box_modeless:bg");
  const engine::Rect figure = BoundsOf("ui_colonize_statistic:panel.reward.avg");
  ASSERT_TRUE(tip.Contains(figure.Center())) << "the tip lies over the hourly figure";
  const auto& text = *drive::Target("ui_msg_box_modeless:bg.text").Find(GetDirector());
  const engine::Size written = dynamic_cast<const engine::Label&>(text).GetTextSize();
  const engine::Rect words{tip.Center().x - written.width / 2 - 2,
                           text.GetWorldBounds().Center().y - written.height / 2 - 2, written.width + 4,
                           written.height + 4};
  constexpr int kEdge = 24;  // The frame's border and glow.
  int shows = 0;
  for (int y = static_cast<int>(tip.y) + kEdge; y < static_cast<int>(tip.Top()) - kEdge; ++y) {
    const int row = shot.height - 1 - y;
    const engine::Color plain = shot.At(static_cast<int>(tip.x) + kEdge, row);
    for (int x = static_cast<int>(tip.x) + kEdge; x < static_cast<int>(tip.Right()) - kEdge; ++x) {
      if (words.Contains({double(x), double(y)})) continue;
      const engine::Color seen = shot.At(x, row);
      const int off = std::max({std::abs(seen.r - plain.r), std::abs(seen.g - plain.g), std::abs(seen.b - plain.b)});
      shows += off > 2;
    }
  }
  EXPECT_EQ(shows, 0) << "pixels of what lies behind show through the tip";
}

TEST_F(ColonyTest, AClaimShowsWhatTheServerPaid) {
  LogIn([](UserSaveData& save) {
    save.Level = 20;
    save.ColonyData.emplace().OwnedMap[1004] = {.gainTime = 0};
  });
  Enter();
  EXPECT_EQ(StatusOf(*COLONY_UI::GetColonyInstance(), 1004), CONST_DATA::PLANET_STATUS_OWNED);
  Tap("colony_map:planets.main");
  Expect("ui_colonize_statistic:panel.reward.number", "1");
  const int64_t gas = USER::GetPlayer().GetResourceByType(ResourceType::mRESOURCE_TYPE_GAS);
  Tap("ui_colonize_statistic:panel.reward.btn_get_reward");
  Wait("ui_colonize_msg:get_reward_panel.money");
  const int64_t paid = USER::GetPlayer().GetResourceByType(ResourceType::mRESOURCE_TYPE_GAS) - gas;
  EXPECT_GT(paid, 0);
  Expect("ui_colonize_msg:get_reward_panel.money", std::to_string(paid));
  Tap("ui_colonize_msg:get_reward_panel.btn_close");
  Frames(70);
  Expect("ui_colonize_statistic:panel.reward.reward_gold", "0");
}

// Where a node and all that it holds are drawn.
engine::Rect drawnBounds(const engine::Node& node) {
  engine::Rect bounds = node.GetWorldBounds();
  for (const auto& child : node.GetChildren()) {
    const engine::Rect inner = drawnBounds(*child);
    if (inner.width <= 0 || inner.height <= 0) continue;
    if (bounds.width <= 0 || bounds.height <= 0) {
      bounds = inner;
      continue;
    }
    const double left = std::min(bounds.x, inner.x), bottom = std::min(bounds.y, inner.y);
    bounds = {left, bottom, std::max(bounds.Right(), inner.Right()) - left,
              std::max(bounds.Top(), inner.Top()) - bottom};
  }
  return bounds;
}

bool apart(const engine::Rect& a, const engine::Rect& b) { return !a.Overlaps(b); }

// The base's VIP level stands beside its badge, and the claim's figure above its button.
TEST_F(ColonyTest, TheBasesFiguresStandClearOfTheirNeighbours) {
  LogIn([](UserSaveData& save) {
    save.Level = 20;
    save.VipLevel = 12;
    save.ColonyData.emplace().OwnedMap[1004] = {.gainTime = 0};
  });
  Enter();
  Tap("colony_map:planets.main");
  Expect("ui_colonize_statistic:panel.reward.number", "1");
  const auto& base = *WINDOW_BASE::GetActivedWindow();
  const engine::Node& badge = base.Child<engine::Node>("panel.reward.vip_reward.vip_panel");
  const engine::Node& digits = base.Child<engine::Node>("panel.reward.vip_reward.vip_panel.vip_lv");
  EXPECT_GE(drawnBounds(digits).x, badge.GetWorldBounds().Right());
  EXPECT_TRUE(apart(drawnBounds(digits), base.Child<engine::Node>("panel.reward.vip_reward.caption").GetWorldBounds()));

  Tap("ui_colonize_statistic:panel.reward.btn_get_reward");
  Wait("ui_colonize_msg:get_reward_panel.money");
  const auto& claim = *WINDOW_BASE::GetActivedWindow();
  EXPECT_TRUE(apart(claim.Child<engine::Node>("get_reward_panel.money").GetWorldBounds(),
                    claim.Child<engine::Node>("get_reward_panel.btn_close").GetWorldBounds()));
}

// What VIP adds to an owned planet's 180 an hour: 27 at 1.15 and 36 at 1.2, to the unit.
TEST_F(ColonyTest, AnOwnedPlanetsPopUpShowsTheWholeVipShare) {
  LogIn([](UserSaveData& save) {
    save.Level = 20;
    save.VipLevel = 12;
    save.ColonyData.emplace().OwnedMap[1004] = {.gainTime = 0};
  });
  Enter();
  Tap("colony_map:planets.planet_1004");
  Expect("ui_colonize_reward:occupied_panel.rate", "180/小时");
  Expect("ui_colonize_reward:occupied_panel.vip_reward.rate_vip", "36/小时");
  // Its VIP level stands beside the badge, as the base's does, clear of the caption and the figure.
  const auto part = [&](std::string_view path) -> const engine::Node& {
    engine::Node* node =
        drive::Target(fmt::format("ui_colonize_reward:occupied_panel.vip_reward.{}", path)).Find(GetDirector());
    if (!node) throw Error(fmt::format("no {}", path));
    return *node;
  };
  const engine::Rect digits = drawnBounds(part("vip_panel.vip_lv"));
  const engine::Rect caption = part("caption").GetWorldBounds();
  EXPECT_GE(digits.x, part("vip_panel").GetWorldBounds().Right());
  EXPECT_TRUE(apart(digits, caption));
  EXPECT_TRUE(apart(caption, part("rate_vip").GetWorldBounds()));
  Frames(30);
  Shot("colony_vip_share.png");
}

// The pop-up of a planet stands above it, or below it where the header leaves no room, and leaves it in sight.
TEST_P(ColonyShapesTest, APlanetsPopUpLeavesThePlanetInSight) {
  LogIn([](UserSaveData& save) {
    save.Level = 20;
    save.ColonyData.emplace().OwnedMap[1004] = {.gainTime = 0};
  });
  const COLONY_UI::clsColonyUI& view = Enter();
  for (const int planetId : {1004}) {
    Tap(fmt::format("colony_map:planets.planet_{}", planetId));
    Wait("ui_colonize_reward:");
    Frames(20);
    const engine::Rect popup = BoundsOf("ui_colonize_reward:");
    const engine::Rect planet = view.GetPlanet(planetId)->getSpriteNode().GetWorldBounds();
    EXPECT_TRUE(popup.y >= planet.Top() || popup.Top() <= planet.y)
        << planetId << ": the pop-up " << popup.y << ".." << popup.Top() << ", the planet " << planet.y << ".."
        << planet.Top();
    Tap("10,200");
    WaitGone("ui_colonize_reward:");
  }
}

// A planet that stands whole at the screen's side, its name wider than it, shows the name slid in along the side.
TEST_F(ColonyTest, ANameSlidesInBesideAPlanetAtTheScreensSide) {
  LogIn([](UserSaveData& save) { save.Level = 20; });
  COLONY_UI::clsColonyUI& view = Enter();
  const COLONY_PLANET::clsPlanet& planet = *view.GetPlanet(1001);
  const auto edgeGap = [&] { return planet.getSpriteNode().GetWorldBounds().x; };
  // The map follows the view the other way: a step of the view to the right moves the planet to the left.
  for (int step = 0; step < 40 && edgeGap() > 12; ++step) {
    view.MoveTo(view.GetViewPoint() + Vec2{std::min(edgeGap() - 6, 40.0), 0});
    Frames(40);
  }
  ASSERT_GE(edgeGap(), 0);
  ASSERT_LE(edgeGap(), 12);
  const engine::Label* name = nullptr;
  for (const engine::NodePtr& child : planet.GetCProto().GetChildren()) {
    if (const auto* label = dynamic_cast<const engine::Label*>(child.get())) name = label;
  }
  ASSERT_NE(name, nullptr);
  ASSERT_GT(name->GetWorldBounds().width, planet.getSpriteNode().GetWorldBounds().width);
  EXPECT_TRUE(name->IsShown());
  EXPECT_GE(name->GetWorldBounds().x, 0);
}

// A pop-up leaves its planet's own name whole, and its neighbours' names too where the screen has room: here the map
// is dragged so that a row of named planets stands below the header.
TEST_F(ColonyTest, APlanetsPopUpLeavesTheNamesAroundItWhole) {
  LogIn([](UserSaveData& save) { save.Level = 60; });
  const COLONY_UI::clsColonyUI& view = Enter();
  engine::Input& input = GetDirector().GetInput();
  Vec2 finger{640, 420};
  input.TouchBegan(finger);
  for (int move = 0; move < 10; ++move) {
    Frames(1);
    finger = finger + Vec2{10, -26};
    input.TouchMoved(finger);
  }
  Frames(30);
  input.TouchEnded(finger);
  Frames(90);
  const auto shownNames = [&] {
    std::vector<std::pair<int, engine::Rect>> names;
    for (const auto& [planetId, grid] : COLONY_MODEL::GetPlanetGridMap()) {
      for (const engine::NodePtr& child : view.GetPlanet(planetId)->GetCProto().GetChildren()) {
        const auto* label = dynamic_cast<const engine::Label*>(child.get());
        if (label && label->IsShown()) names.emplace_back(planetId, label->GetWorldBounds());
      }
    }
    return names;
  };
  for (const int planetId : {1004}) {
    ASSERT_TRUE(std::ranges::any_of(shownNames(), [&](const auto& name) { return name.first == planetId; }));
    Tap(fmt::format("colony_map:planets.planet_{}", planetId));
    Wait("ui_colonize_reward:");
    Frames(20);
    const engine::Rect popup = BoundsOf("ui_colonize_reward:");
    for (const auto& [named, name] : shownNames()) {
      EXPECT_FALSE(popup.Overlaps(name)) << planetId << " covers " << named;
    }
    Tap("10,200");
    WaitGone("ui_colonize_reward:");
  }
}

// Where the view stands on a planet and a player taps one, its pop-up stands whole on the screen, under the header and
// clear of the mode's buttons, and cuts no other planet nor any name: above or below it where there is room, beside
// it where there is not.
struct PopUpPlace {
  const char* shape;
  int viewAt;
  int tapped;
};

class ColonyPopUpTest : public ColonyTest, public testing::WithParamInterface<PopUpPlace> {
 protected:
  ColonyPopUpTest() : ColonyTest(Sized(GetParam().shape)) {}
};

TEST_P(ColonyPopUpTest, APlanetsPopUpStandsWholeAndCutsNoNeighbour) {
  const auto [shape, viewAt, tapped] = GetParam();
  LogIn([](UserSaveData& save) { save.Level = 60; });
  COLONY_UI::clsColonyUI& view = Enter();
  view.MoveToPlanet(viewAt);
  Frames(60);
  Tap(fmt::format("colony_map:planets.planet_{}", tapped));
  Wait("ui_colonize_reward:");
  Frames(20);
  const engine::Rect popup = BoundsOf("ui_colonize_reward:");
  const auto cuts = [&](const engine::Rect& other) { return popup.Overlaps(other); };
  std::vector<std::string> faults;
  if (popup.x < 0 || popup.y < 0 || popup.Right() > CONST::VISIBLE_WIDTH() ||
      popup.Top() > BoundsOf("ui_colonize_panel:title_panel").y) {
    faults.push_back("leaves the screen");
  }
  if (cuts(BoundsOf("ui_colonize_panel:panel"))) faults.push_back("lies on the mode's buttons");
  if (cuts(view.GetMainPlanet()->getSpriteNode().GetWorldBounds())) faults.push_back("cuts the base");
  for (const auto& [planetId, grid] : COLONY_MODEL::GetPlanetGridMap()) {
    const COLONY_PLANET::clsPlanet& planet = *view.GetPlanet(planetId);
    if (const auto name = planet.GetNameBounds(); name && cuts(*name))
      faults.push_back(fmt::format("cuts the name of {}", planetId));
    if (planetId != tapped && cuts(planet.getSpriteNode().GetWorldBounds()))
      faults.push_back(fmt::format("cuts {}", planetId));
  }
  Shot(fmt::format("colony_popup_{}_{}_{}.png", shape, viewAt, tapped));
  EXPECT_THAT(faults, testing::IsEmpty()) << "the pop-up of " << tapped << " at " << shape;
}

INSTANTIATE_TEST_SUITE_P(Places, ColonyPopUpTest,
                         testing::Values(PopUpPlace{"1024x768", 1011, 1011}, PopUpPlace{"1024x768", 1017, 1011},
                                         PopUpPlace{"1280x720", 1013, 1013}, PopUpPlace{"1280x720", 1011, 1011},
                                         PopUpPlace{"1440x720", 1011, 1011}, PopUpPlace{"1440x720", 1013, 1013},
                                         PopUpPlace{"1280x720", 1004, 1004}, PopUpPlace{"1440x720", 1004, 1004}),
                         [](const testing::TestParamInfo<PopUpPlace>& info) {
                           return fmt::format("At{}On{}Taps{}", info.param.shape, info.param.viewAt, info.param.tapped);
                         });

// Planet after planet tapped with real touches at the three shapes, from a view on each planet of the map in turn and
// then from wherever the last pop-up left the view: the planet tapped stays in sight with its name, however the map
// glides; no pop-up covers another planet in sight, its rings or mark (but beneath a planet of the map's top row, where
// no view leaves room), nor any name that shows, and it hides no name that shows once it has gone; a name keeps off the
// screen's sides, a planet under the header shows none, and a tap on the header opens nothing.
class ColonyTapsTest : public ColonyTest, public testing::WithParamInterface<const char*> {
 protected:
  ColonyTapsTest() : ColonyTest(Sized(GetParam())) {}

  // Moves the view until the middle of the planet's picture stands at that point of the screen; false where the map's
  // edges keep it away. The map follows the view the other way, and its depth makes a step a little more or less.
  bool PutPlanetAt(COLONY_UI::clsColonyUI& view, int planetId, Vec2 at) {
    const auto away = [&] { return at - view.GetPlanet(planetId)->getSpriteNode().GetWorldBounds().Center(); };
    for (int step = 0; step < 4 && away().Length() > 2; ++step) {
      view.MoveTo(view.GetViewPoint() - away());
      Frames(35);
    }
    return away().Length() <= 2;
  }
};

TEST_P(ColonyTapsTest, APopUpCoversNoNeighbourAndHidesNoName) {
  constexpr double kNear = 8;
  LogIn([](UserSaveData& save) { save.Level = 60; });
  COLONY_UI::clsColonyUI& view = Enter();
  const engine::Rect screen = engine::Rect::Of(GetDirector().GetVisibleSize());
  const double bar = BoundsOf("ui_colonize_panel:title_panel").y;
  const engine::Rect buttons = BoundsOf("ui_colonize_panel:panel");
  const auto nameOf = [&](int planetId) -> std::string {
    for (const engine::NodePtr& child : view.GetPlanet(planetId)->GetCProto().GetChildren()) {
      if (const auto* label = dynamic_cast<const engine::Label*>(child.get())) return label->GetText();
    }
    return std::to_string(planetId);
  };
  const auto named = [&] {
    std::set<int> planets;
    for (const auto& [planetId, grid] : COLONY_MODEL::GetPlanetGridMap()) {
      if (view.GetPlanet(planetId)->GetNameBounds()) planets.insert(planetId);
    }
    return planets;
  };
  std::set<std::string> faults;
  int taps = 0;
  bool headerLetsThrough = false;
  for (const auto& [viewAt, viewGrid] : COLONY_MODEL::GetPlanetGridMap()) {
    if (headerLetsThrough) break;
    view.MoveToPlanet(viewAt);
    Frames(40);
    for (const int tapped : named()) {
      const engine::Rect picture = view.GetPlanet(tapped)->getSpriteNode().GetWorldBounds();
      const engine::Vec2 middle = picture.Center();
      if (!view.GetPlanet(tapped)->GetNameBounds() || middle.y > bar - kNear || middle.y < kNear ||
          !screen.Contains(middle) || buttons.Contains(middle) ||
          picture.Overlaps(view.GetMainPlanet()->getSpriteNode().GetWorldBounds()))
        continue;
      const std::string what = fmt::format("the pop-up of {} at {}", nameOf(tapped), GetParam());
      // The map goes no higher than its top row, which stands right under the header: no place beside or below such
      // a planet leaves the row beneath it whole, and the pop-up covers least there.
      const bool atTheTop = std::ranges::none_of(COLONY_MODEL::GetPlanetGridMap(), [&](const auto& entry) {
        return view.GetPlanet(entry.first)->GetPosition().y > view.GetPlanet(tapped)->GetPosition().y;
      });
      Tap(fmt::format("colony_map:planets.planet_{}", tapped));
      Frames(60);
      ++taps;
      ASSERT_TRUE(IsShown("ui_colonize_reward:")) << what;
      // Wherever the map glided to, the planet that the pop-up speaks of stands in sight with its name.
      const engine::Vec2 tappedNow = view.GetPlanet(tapped)->getSpriteNode().GetWorldBounds().Center();
      if (!view.GetPlanet(tapped)->GetNameBounds() || !screen.Contains(tappedNow) || tappedNow.y > bar)
        faults.insert(fmt::format("{} leaves {} out of sight", what, nameOf(tapped)));
      const engine::Rect frame = COLONY_PLANET::GetInstance()->GetCProto().GetParent()->GetWorldBounds();
      for (const auto& [planetId, grid] : COLONY_MODEL::GetPlanetGridMap()) {
        for (const engine::NodePtr& child : view.GetPlanet(planetId)->GetCProto().GetChildren()) {
          const bool isName = dynamic_cast<const engine::Label*>(child.get()) != nullptr;
          if (!child->IsShown() || !(isName || dynamic_cast<const engine::Sprite*>(child.get()))) continue;
          // A planet under the header, which shows no name, is out of sight already.
          const engine::Vec2 neighbour = view.GetPlanet(planetId)->getSpriteNode().GetWorldBounds().Center();
          if (planetId != tapped && (neighbour.y > bar || !screen.Contains(neighbour))) continue;
          if ((planetId != tapped || isName) && (!atTheTop || isName) && frame.Overlaps(child->GetWorldBounds()))
            faults.insert(fmt::format("{} covers {}{}", what, nameOf(planetId), isName ? "'s name" : ""));
        }
        const std::optional<engine::Rect> name = view.GetPlanet(planetId)->GetNameBounds();
        if (!name) continue;
        if (name->x < kNear || name->Right() > screen.Right() - kNear)
          faults.insert(fmt::format("{} stands at the screen's side", nameOf(planetId)));
        if (view.GetPlanet(planetId)->getSpriteNode().GetWorldBounds().Center().y > bar)
          faults.insert(fmt::format("{} names a planet under the header", nameOf(planetId)));
      }
      const std::set<int> shownWith = named();
      Tap("ui_colonize_panel:title_panel");
      Frames(30);
      // What the header hides takes no tap.
      headerLetsThrough = IsShown("ui_colonize_reward:") || WINDOW_BASE::GetActivedWindow();
      if (headerLetsThrough) break;
      for (const int planetId : named()) {
        if (!shownWith.contains(planetId)) faults.insert(fmt::format("{} hides {}'s name", what, nameOf(planetId)));
      }
    }
  }
  EXPECT_FALSE(headerLetsThrough) << "a tap on the header opens what lies under it";
  EXPECT_GT(taps, 60);
  EXPECT_THAT(faults, testing::IsEmpty());
}

// A planet whose middle stands near the screen's left or right side, halfway up, where nothing lies over it, shows its
// name slid in along that side, at the margin that the other names keep.
TEST_P(ColonyTapsTest, ANameShowsBesideAPlanetAtEitherSide) {
  constexpr double kMargin = 12;
  LogIn([](UserSaveData& save) { save.Level = 60; });
  COLONY_UI::clsColonyUI& view = Enter();
  const engine::Rect screen = engine::Rect::Of(GetDirector().GetVisibleSize());
  std::set<std::string> faults;
  int looked = 0;
  for (const auto& [planetId, grid] : COLONY_MODEL::GetPlanetGridMap()) {
    // A planet still unexplored has no name.
    if (std::ranges::none_of(view.GetPlanet(planetId)->GetCProto().GetChildren(), [](const engine::NodePtr& child) {
          return dynamic_cast<const engine::Label*>(child.get()) != nullptr;
        }))
      continue;
    for (const double gap : {40.0, 70.0}) {
      for (const Vec2 at : {Vec2{gap, screen.height / 2}, Vec2{screen.width - gap, screen.height / 2}}) {
        if (!PutPlanetAt(view, planetId, at)) continue;
        ++looked;
        const std::optional<engine::Rect> name = view.GetPlanet(planetId)->GetNameBounds();
        if (!name) {
          faults.insert(
              fmt::format("planet {} {} from the {} shows no name", planetId, gap, at.x < gap + 1 ? "left" : "right"));
        } else if (name->x < kMargin - 0.01 || name->Right() > screen.Right() - kMargin + 0.01) {
          faults.insert(fmt::format("planet {}'s name stands at {}-{}", planetId, name->x, name->Right()));
        }
      }
    }
  }
  EXPECT_GT(looked, 40);
  EXPECT_THAT(faults, testing::IsEmpty());
}

// A planet that the mode's buttons hide but for a sliver, between them and the screen's bottom, shows no name: the
// name would float above the buttons by a planet that cannot be seen. One whose picture is more than half in sight
// beside them keeps its name.
TEST_P(ColonyTapsTest, APlanetHiddenUnderTheButtonsShowsNoName) {
  LogIn([](UserSaveData& save) { save.Level = 60; });
  COLONY_UI::clsColonyUI& view = Enter();
  const engine::Rect buttons = BoundsOf("ui_colonize_panel:panel");
  std::set<std::string> faults;
  int looked = 0;
  for (const auto& [planetId, grid] : COLONY_MODEL::GetPlanetGridMap()) {
    for (const auto& [hidden, at] : {std::pair{true, Vec2{buttons.Center().x, buttons.y / 2}},
                                     std::pair{false, Vec2{buttons.Right() + 80, buttons.y / 2 + 30}}}) {
      if (!PutPlanetAt(view, planetId, at)) continue;
      ++looked;
      const std::optional<engine::Rect> name = view.GetPlanet(planetId)->GetNameBounds();
      if (hidden && name) faults.insert(fmt::format("planet {} under the buttons shows its name", planetId));
      // A planet unexplored has no name to show.
      if (!hidden && !name && view.GetPlanet(planetId)->GetPlanetStatus())
        faults.insert(fmt::format("planet {} beside the buttons shows no name", planetId));
    }
  }
  EXPECT_GT(looked, 20);
  EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, ColonyTapsTest, testing::Values("1024x768", "1280x720", "1440x720"));

// Where no place is clear, the view glides first; a touch that stops the glide leaves the pop-up unopened.
class ColonyGlideTest : public ColonyTest {
 protected:
  ColonyGlideTest() : ColonyTest(Sized("1280x720")) {}
};

TEST_F(ColonyGlideTest, ATouchThatStopsTheGlideToAPopUpLeavesItUnopened) {
  LogIn([](UserSaveData& save) { save.Level = 60; });
  COLONY_UI::clsColonyUI& view = Enter();
  view.MoveToPlanet(1004);
  Frames(60);
  const engine::Vec2 from = view.GetViewPoint();
  Tap("colony_map:planets.planet_1004");
  Frames(5);
  ASSERT_NE(view.GetViewPoint(), from) << "the view glides";
  ASSERT_EQ(COLONY_PLANET::GetInstance(), nullptr);
  Tap("10,200");
  Frames(60);
  EXPECT_EQ(COLONY_PLANET::GetInstance(), nullptr);
}

// The colony's GM commands against the local server of a development run, which grants the right.
class GmColonyTest : public ColonyTest {
 protected:
  GmColonyTest() : ColonyTest(Settings{.mIS_DEV = true}) {}

  // Two planets that a player of level 20 may own.
  void SetUp() override {
    for (const auto& [planetId, row] : COLONY_MODEL::GetPlanetInfoMap()) {
      if (row.Grade <= 20 && planets.size() < 2) planets.push_back(planetId);
    }
    ASSERT_EQ(planets.size(), 2u);
    LogIn([&](UserSaveData& save) {
      save.Level = 20;
      ColonyData& record = save.ColonyData.emplace();
      for (const int planetId : planets) record.OwnedMap[planetId] = {.gainTime = 0};
    });
  }

  std::string Run(const std::string& line) {
    CMD::ProcessWizcmd(line);
    Settle();
    return MSG_BOX::clsModelessMsgBox::FindInstance()->GetLabelText("bg.text");
  }

  static ColonyData& Record() { return *USER::GetPlayer().GetColonyData(); }

  std::vector<int> planets;
};

TEST_F(GmColonyTest, AnInvasionReachesTheRecordAndTheOpenScreenAndTheClearRedrawsTheEnemies) {
  Enter();
  Leave();
  ASSERT_EQ(COLONY_UI::GetColonyInstance(), nullptr);

  // With the mode closed the player's record takes it in, for the next entry.
  EXPECT_EQ(Run("InvadeCmd 1"), "invade succeeded");
  ASSERT_EQ(Record().OwnedMap.size(), 1u);
  const int lost = Record().OwnedMap.contains(planets[0]) ? planets[1] : planets[0];
  EXPECT_TRUE(Record().EnemyMap.contains(lost));
  const std::vector<ColonyInfoData> rows = COLONY_MODEL::clsColonyModel::GetInstance()->GetTotalInfoList();
  COLONY_MODEL::clsColonyModel::GetInstance()->Release();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].planetId, lost);
  EXPECT_EQ(rows[0].status, CONST_DATA::INFO_STATUS_NEW);

  // The open screen marks the planet that it lost.
  COLONY_UI::clsColonyUI& view = Enter();
  const int kept = lost == planets[0] ? planets[1] : planets[0];
  EXPECT_EQ(StatusOf(view, kept), CONST_DATA::PLANET_STATUS_OWNED);
  EXPECT_EQ(Run("InvadeCmd 1"), "invade succeeded");
  EXPECT_NE(StatusOf(view, kept), CONST_DATA::PLANET_STATUS_OWNED);
  EXPECT_TRUE(view.GetModel().GetOwnedMap().empty());
  EXPECT_EQ(Run("InvadeCmd 1"), "invade failed") << "nothing left to take";

  // The server's record replaces the player's, whatever the player's held.
  Record().SaveGold = 12345;
  EXPECT_EQ(Run("ClearEnemy"), "clear enemy succeeded");
  std::optional<ColonyData> served;
  GetServer().EditPlayer("captain", [&](server::Context& context) { served = context.save.ColonyData; });
  EXPECT_EQ(std::optional(Record()), served);
  EXPECT_TRUE(Record().EnemyMap.contains(kept) && Record().EnemyMap.contains(lost));
  EXPECT_EQ(Run("ClearDayData"), "clear DayData succeeded");
}

}  // namespace
}  // namespace tormelix
