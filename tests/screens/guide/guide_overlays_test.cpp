// The guide's overlays and engines, on the screens of a logged-in player.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "base/disk.h"
#include "base/text.h"
#include "content/formation.h"
#include "content/tables/role_table.h"
#include "core/const.h"
#include "core/hook.h"
#include "core/hook_types.h"
#include "core/import.h"
#include "core/step_hook.h"
#include "drive/target.h"
#include "engine/director.h"
#include "engine/shapes.h"
#include "engine/skeleton.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "net/network.h"
#include "player/role.h"
#include "screens/battle/info/pve_enemy_info_window.h"
#include "screens/battle/info/tianti_enemy_info.h"
#include "screens/battle/result/fight_win_window.h"
#include "screens/battle/setup/team_panel.h"
#include "screens/colony/colony_ui.h"
#include "screens/common/change_head_window.h"
#include "screens/common/common_rule_window.h"
#include "screens/common/gameplay_entry.h"
#include "screens/common/guide_targets.h"
#include "screens/common/main_panel.h"
#include "screens/common/reward/new_role_window.h"
#include "screens/common/reward/new_skill_window.h"
#include "screens/dipper/dipper.h"
#include "screens/guide/drag_mask_widget.h"
#include "screens/guide/drag_touches.h"
#include "screens/guide/guide_lines.h"
#include "screens/guide/hp_max_prompt_widget.h"
#include "screens/guide/layer_tags.h"
#include "screens/guide/level_guide.h"
#include "screens/guide/mask_widget.h"
#include "screens/guide/newbie.h"
#include "screens/guide/optional_guide.h"
#include "screens/guide/step_runner.h"
#include "screens/guide/talk_window.h"
#include "screens/guide/universe_guide.h"
#include "screens/hero/equipment_enchant.h"
#include "screens/hero/hero_role_window.h"
#include "screens/hero/role_exp_window.h"
#include "screens/hero/role_starlevel_window.h"
#include "screens/ladder/tian_ti.h"
#include "screens/ladder/tian_ti_window.h"
#include "screens/lottery/lottery.h"
#include "screens/lottery/lottery_window.h"
#include "screens/main/main_scene_test.h"
#include "screens/main/universe/universe.h"
#include "screens/rewards/achievement_window.h"
#include "screens/rewards/online_reward_window.h"
#include "screens/social/gameplay_overview.h"
#include "screens/store/shops.h"
#include "screens/summon/role_summon_window.h"
#include "screens/summon/summon_camp_window.h"
#include "screens/trial/trial.h"
#include "screens/trial/trial_windows.h"
#include "screens/zodiac/zodiac.h"
#include "server/modules/modules.h"
#include "support/logged_in_test.h"
#include "ui/armature.h"
#include "ui/window/window_base.h"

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

// The strip that a drag starts on follows the unit that the step's row names, whatever the step is called.
TEST(DragGuide, TheSnipersDragStartsAStripLower) {
  using GUIDE_TARGETS::Formation;
  const engine::Rect button{100, 200, 90, 120};
  const struct {
    std::string_view path;
    double y;
  } cases[] = {{Formation::kSniperButton, 320 - 220}, {"set_bg.fighter_slider.slider_bg.btn_2101", 320 - 110}};
  for (const auto& c : cases) {
    EXPECT_EQ(Formation::DragStrip(button, c.path), (engine::Rect{100, c.y, 90, 110})) << c.path;
  }
}

class GuideTest : public LoggedInTest {
 protected:
  // A button of 100 by 100 at (200, 200), and how often it was clicked.
  engine::Widget& button() {
    auto node = GetDirector().Make<engine::Button>();
    node->SetName("target");
    node->SetSize({100, 100});
    node->SetPosition(200, 200);
    node->SetTouchHandler([this](engine::Widget&, const engine::Touch& touch) {
      if (touch.phase == engine::TouchPhase::Ended) ++clicks;
    });
    SCENE::GetRunningScene()->Canvas(SCENE::CANVAS_UI).AddChild(node);
    return *node;
  }

  bool hasOverlay() { return MASK_WIDGET::GuideCanvas().FindChildByTag(MASK_WIDGET::MASK_LAYER_TAG) != nullptr; }

  static bool isWaiting(const UI_BASE::clsUIBase& screen) {
    return screen.GetCProto().FindChildByTag(GUIDE_LAYERS::HERO_ROLE_WINDOW_MASK_ID) != nullptr;
  }

  // Whether the spotlight's pressing hand is on the hole.
  static bool litAt(const engine::Rect& hole) {
    const engine::Node* press = MASK_WIDGET::GuideCanvas().FindChildByTag(MASK_WIDGET::ARMATURE_PRESS_TAG);
    return press && press->GetPosition() == hole.Center();
  }

  void touch(engine::Vec2 from, engine::Vec2 to) {
    engine::Input& input = GetDirector().GetInput();
    input.TouchBegan(from);
    Frames(1);
    input.TouchMoved(to);
    input.TouchEnded(to);
    Frames(1);
  }

  // The close button of the photo window, opened over the main screen, as a spotlight's target.
  GUIDE_STEPS::Target photoWindowClose() {
    LogIn();
    USER_CHANGEHEAD_WINDOW::Open();
    WaitUntil([this] { return IsShown("ui_main_change_photo:panel.btn_close"); }, "the window");
    const std::shared_ptr<UI_BASE::clsUIBase> window = WINDOW_BASE::GetActivedWindow();
    engine::Node* close = window->GetChildByPath("panel.btn_close");
    return {.screen = window, .widget = close, .hole = close->GetWorldBounds()};
  }

  int clicks = 0;
};

TEST_F(GuideTest, OnlyATapThatBeginsAndEndsInTheHoleReachesTheControl) {
  LogIn();
  const engine::Rect hole = button().GetWorldBounds();
  const engine::Vec2 inside = hole.Center(), outside{hole.Right() + 300, hole.Top() + 200};
  const auto mask = MASK_WIDGET::Create({.ParentSize = {1280, 720}, .Hole = hole});
  mask->SetTipText("点击这里");
  mask->DoClipping();
  EXPECT_TRUE(mask->testHit({hole.Right(), hole.Top()}));  // The border counts.
  EXPECT_FALSE(mask->testHit({hole.Right() + 1, hole.y}));

  touch(inside, outside);
  touch(outside, inside);
  touch(outside, outside);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(hasOverlay());

  touch(inside, inside);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(hasOverlay());
  EXPECT_FALSE(MASK_WIDGET::GuideCanvas().FindChildByTag(MASK_WIDGET::NEWBIE_PROMPT_TAG));
}

TEST_F(GuideTest, ThePressPromptLeavesItsButtonWorkingAndTellsOfATapInside) {
  LogIn();
  const engine::Rect area = button().GetWorldBounds();
  const engine::Vec2 inside = area.Center(), outside{area.Right() + 300, area.Top()};
  int released = 0;
  HOOK::AddHook(HP_MAX_PROMPT_WIDGET::SpecificBattleSkillMaxRelease, "test", [&] { ++released; });
  const auto pieces = [] { return MASK_WIDGET::GuideCanvas().GetChildren().size(); };
  const size_t before = pieces();
  const auto prompt = HP_MAX_PROMPT_WIDGET::Create(area);
  prompt->Show();
  prompt->Show();  // Once up, it stays as it is: a press effect, an arrow and the touch listener.
  EXPECT_EQ(pieces(), before + 3);

  touch(inside, inside);
  touch(outside, outside);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(released, 1);

  prompt->Release();
  EXPECT_FALSE(prompt->IsShown());
  EXPECT_EQ(pieces(), before);
  touch(inside, inside);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(released, 1);
  HOOK::DelHook(HP_MAX_PROMPT_WIDGET::SpecificBattleSkillMaxRelease, "test");
}

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.Right() && b.x < a.Right() && a.y < b.Top() && b.y < a.Top();
}

// A bubble never hides what its spotlight lights, nor the arrow, nor leaves the screen: an offset that falls short of
// a small hole, or that the screen's edge pushes back over it, gives way to a side of the hole that has room.
TEST_F(GuideTest, TheBubbleStandsBesideTheHoleNeverOverIt) {
  LogIn();
  struct Case {
    engine::Rect hole;
    std::array<double, 2> offset;
    int arrow = 1;
  };
  // A skill button at the right edge, whose offset of five widths is narrower than the bubble; a button at the left
  // edge whose bubble the edge pushes back; a band across the screen, with room only above it; a button of the main
  // screen's column at the right edge, with its arrow to its left.
  for (const Case& c : {Case{{1200, 400, 60, 60}, {-5.2, -1}}, Case{{10, 300, 80, 80}, {-6, 0}},
                        Case{{100, 300, 1080, 100}, {0.1, 0.1}}, Case{{1190, 110, 70, 80}, {-3.2, 0.2}, 4}}) {
    const auto mask = MASK_WIDGET::Create({.ParentSize = {1280, 720}, .Hole = c.hole});
    mask->SetTipText("点击释放英雄技能");
    mask->SetTipDirectionVec(c.offset);
    mask->SetArrowDirection(c.arrow);
    mask->DoClipping();
    const engine::Rect bubble =
        MASK_WIDGET::GuideCanvas().FindChildByTag(MASK_WIDGET::NEWBIE_PROMPT_TAG)->GetWorldBounds();
    EXPECT_FALSE(overlaps(bubble, c.hole)) << "hole at " << c.hole.x;
    if (const engine::Node* arrow = MASK_WIDGET::GuideCanvas().FindChildByTag(MASK_WIDGET::ARMATURE_ARROW_TAG)) {
      const engine::Rect box =
          arrow->FindAttached<std::shared_ptr<ARMATURE::clsArmature>>()->get()->GetSkeleton().GetBox();
      EXPECT_FALSE(overlaps(bubble, arrow->GetTransformToWorld().Bounds(box))) << "hole at " << c.hole.x;
    }
    const engine::Rect screen = engine::Rect::Of(GetDirector().GetVisibleSize());
    EXPECT_TRUE(screen.Contains({bubble.x, bubble.y}) && screen.Contains({bubble.Right(), bubble.Top()}))
        << "hole at " << c.hole.x;
    MASK_WIDGET::RemovePieces();
  }
}

// The hole and the arrow make way each for itself: a bubble in the corner that they leave between them, above the
// hole and beside the arrow, as over the star-skill picker's confirm button, stays where its offset puts it.
TEST_F(GuideTest, ABubbleInTheCornerBetweenHoleAndArrowStays) {
  LogIn();
  const engine::Rect hole{857, 105, 200, 64};
  const auto mask = MASK_WIDGET::Create({.ParentSize = {1280, 720}, .Hole = hole});
  mask->SetTipText("点击确定，带上它出战");
  mask->SetTipDirectionVec(std::array{-1.8, 1.6});
  mask->SetArrowDirection(1);
  mask->DoClipping();
  const engine::Rect bubble =
      MASK_WIDGET::GuideCanvas().FindChildByTag(MASK_WIDGET::NEWBIE_PROMPT_TAG)->GetWorldBounds();
  EXPECT_DOUBLE_EQ(bubble.x, hole.x - 1.8 * hole.width);
  EXPECT_DOUBLE_EQ(bubble.y, hole.y + 1.6 * hole.height);
}

// The arrow stands on the side of the hole that its step names, its tip on the middle of that edge: its figure, which
// points down at rest, is turned about its lower-left corner.
TEST_F(GuideTest, TheArrowPointsAtTheHoleFromItsSide) {
  LogIn();
  const engine::Rect hole{300, 300, 100, 60};
  const auto arrowAt = [&](int direction) {
    const auto mask = MASK_WIDGET::Create({.ParentSize = {1280, 720}, .Hole = hole});
    mask->SetArrowDirection(direction);
    mask->DoClipping();
    const engine::Node* arrow = MASK_WIDGET::GuideCanvas().FindChildByTag(MASK_WIDGET::ARMATURE_ARROW_TAG);
    const engine::Rect box =
        arrow->FindAttached<std::shared_ptr<ARMATURE::clsArmature>>()->get()->GetSkeleton().GetBox();
    const std::pair<engine::Rect, engine::Vec2> placed{arrow->GetTransformToWorld().Bounds(box),
                                                       arrow->ToWorld({box.Center().x, box.y})};
    MASK_WIDGET::RemovePieces();
    return placed;
  };
  const engine::Rect own = arrowAt(1).first;
  const double aw = own.width, ah = own.height;
  struct Case {
    int direction;
    engine::Rect figure;
    engine::Vec2 tip;
  };
  for (const Case& c :
       {Case{1, {350 - aw / 2, 360, aw, ah}, {350, 360}}, Case{2, {400, 330 - aw / 2, ah, aw}, {400, 330}},
        Case{3, {350 - aw / 2, 300 - ah, aw, ah}, {350, 300}}, Case{4, {300 - ah, 330 - aw / 2, ah, aw}, {300, 330}}}) {
    const auto [figure, tip] = arrowAt(c.direction);
    EXPECT_NEAR(figure.x, c.figure.x, 0.01) << c.direction;
    EXPECT_NEAR(figure.y, c.figure.y, 0.01) << c.direction;
    EXPECT_NEAR(figure.width, c.figure.width, 0.01) << c.direction;
    EXPECT_NEAR(tip.x, c.tip.x, 0.01) << c.direction;
    EXPECT_NEAR(tip.y, c.tip.y, 0.01) << c.direction;
  }
}

// A drag step is done only once its unit stands on the lit cells. Every drag of the table, and one of a unit two cells
// high, is tried through real touches on each lit cell, each time after a drop beside them: a drop either places the
// unit on the lit cells and moves the guide on, or places nothing and leaves the step as it was, hand and all.
TEST_F(GuideTest, ADragStepIsDoneOnlyOnceItsUnitStandsOnTheLitCells) {
  LogIn([](UserSaveData& save) {
    save.Level = 18;
    for (const int typeId : {1101, 2101, 2104, 2106}) {
      save.Role[typeId] = {.SId = fmt::format("test{}", typeId), .TypeId = typeId};
    }
  });
  const std::string opening = "\n\"EventSpecific\": {\n";
  const std::string table = *ReadFile(fmt::format("{}/{}.json", PackageDir(), NewbieGuideTable::kPath));
  const std::string tall =
      R"("StartFB_90": {"OperationType": 5, "Desc": "拖动榴炮手到前排", "JsonFilePath": "fight_ui_arrange",)"
      R"( "ButtonPath": "set_bg.fighter_slider.slider_bg.btn_2104",)"
      R"( "TargetButtonPath": "set_bg.grid_panel.gridTable.grid_2_4", "TargetSize": [1, 2], "Next": "StartFB_7"},)";
  GReimport(NewbieGuideTable::kPath, ReplaceAll(table, opening, opening + tall + "\n"));
  std::vector<std::string> steps;
  for (const auto& [name, row] : GImport<NewbieGuideTable>().EventSpecific) {
    if (row.OperationType == GuideOperation::OPERATION_TYPE_EMBATTLE_SLIDE) steps.push_back(name);
  }
  ASSERT_EQ(steps.size(), 4u);

  std::shared_ptr<TEAM_PANEL::clsTeamConfigPanel> panel;
  const auto open = [&](const GuideStep& row) { ReopenFormationFor(*this, panel, row); };
  const auto drop = [&](engine::Vec2 at) { DragFromPress(at, [this](int count) { Frames(count); }); };

  const auto pieces = [] {
    int count = 0;
    for (int tag = NEWBIE_DRAG_WIDGET::CLIPPING_START_NODE_TAG; tag <= NEWBIE_DRAG_WIDGET::NEWBIE_PROMPT_TAG; ++tag) {
      count += MASK_WIDGET::GuideCanvas().FindChildByTag(tag) != nullptr;
    }
    return count;
  };
  for (const std::string& step : steps) {
    SCOPED_TRACE(step);
    const GuideStep& row = GImport<NewbieGuideTable>().EventSpecific.At(step);
    const int unit = std::stoi(row.ButtonPath->substr(row.ButtonPath->rfind('_') + 1));
    open(row);
    const engine::Rect target = panel->Child(*row.TargetButtonPath).GetWorldBounds();
    const engine::Rect lit{target.x, target.y, target.width * (*row.TargetSize)[0],
                           target.height * (*row.TargetSize)[1]};
    std::set<int> litCells;
    std::vector<engine::Vec2> litPoints;
    for (int index = 1; index <= GRID::kFloorCells; ++index) {
      const GRID::Cell cell = GRID::Cell::At(index);
      const engine::Vec2 middle =
          panel->Child(fmt::format("set_bg.grid_panel.gridTable.grid_{}_{}", cell.row, 4 - cell.column))
              .GetWorldBounds()
              .Center();
      if (lit.Contains(middle)) litCells.insert(index), litPoints.push_back(middle);
    }
    int done = 0;
    for (const engine::Vec2 point : litPoints) {
      open(row);
      NEWBIE::eventProgressDisplay(step);
      Frames(2);
      ASSERT_EQ(pieces(), 8);
      // Beside the lit cells, a cell's width further back, and back onto the list.
      for (const engine::Vec2 miss : {engine::Vec2{lit.x - target.width / 2, lit.Center().y},
                                      engine::Vec2{lit.x - target.width / 2, lit.y - target.height / 2},
                                      panel->Child(*row.ButtonPath).GetWorldBounds().Center()}) {
        drop(miss);
        EXPECT_THAT(panel->GetRoleIdMap(), testing::IsEmpty()) << miss.x << "," << miss.y;
        EXPECT_EQ(NEWBIE::GetCurrentStep(), step);
        EXPECT_EQ(pieces(), 8);
      }
      drop(point);
      const auto placed = panel->GetRoleIdMap();
      if (placed.empty()) {
        EXPECT_EQ(NEWBIE::GetCurrentStep(), step) << point.x << "," << point.y;
        EXPECT_EQ(pieces(), 8) << point.x << "," << point.y;
        EXPECT_TRUE(HOOK::HasStepHook(GuideStepName{*row.Next}, HOOK::WaitKey(GuideEngine::Forced, *row.Next)));
        continue;
      }
      ++done;
      ASSERT_EQ(placed.size(), 1u);
      EXPECT_EQ(placed.begin()->second, unit);
      const std::vector<int> covered =
          GRID::CoveredCells(GRID::Cell::At(placed.begin()->first), ROLE::GetRoleData(unit)->InitCapacity);
      EXPECT_EQ(std::set<int>(covered.begin(), covered.end()), litCells) << point.x << "," << point.y;
      EXPECT_EQ(NEWBIE::GetCurrentStep(), *row.Next);
      EXPECT_EQ(MASK_WIDGET::GuideCanvas().FindChildByTag(NEWBIE_DRAG_WIDGET::MASK_LAYER_TAG), nullptr);
    }
    EXPECT_GE(done, 1);
    NEWBIE_DRAG_WIDGET::RemovePieces();
  }
  panel->Cancel();
  Settle();
}

// The piece window's button reads what it does with the piece, and the lines that light it name it by those words: 装备
// for a piece that the hero can put on, as the first piece and the pass over the empty slots show, 确定 for one that he
// wears, as the evolve lesson's look at a worn piece shows.
TEST_F(GuideTest, TheLinesThatLightThePieceWindowsButtonNameItByItsWords) {
  LogIn([](UserSaveData& save) { save.Item[421003] = {.UserId = save.Id, .TypeId = 421003, .Amount = 1}; });
  FEATURES::Open(ROLE_DETAIL_WINDOW::kRoleDetail, USER::GetPlayer().FindRole(1101), FEATURES::BackCb{});
  const std::pair<std::string_view, std::vector<std::string>> cases[] = {
      {"装备", {"UseEquip_5", "UseEquip3_1", "UseEquip4_1", "UseEquip5_1", "UseEquip6_1", "UseEquip7_1"}},
      {"确定", {"UseEquip2_1"}}};
  std::set<std::string> named;
  for (const auto& [words, steps] : cases) {
    Tap("ui_hero_role_equip:panel.btn_equip_1");
    Wait("ui_hero_equip_info:info_panel.btn_ok");
    Expect("ui_hero_equip_info:info_panel.btn_ok", std::string(words));
    for (const std::string& step : steps) {
      EXPECT_EQ(NamedByLine(GImport<NewbieGuideTable>().EventSpecific.At(step).Desc.value_or("")), words) << step;
      named.insert(step);
    }
    Tap("ui_hero_equip_info:info_panel.btn_ok");  // Puts the piece on, or closes the window.
    WaitGone("ui_hero_equip_info:");
  }
  for (const auto& [name, step] : GImport<NewbieGuideTable>().EventSpecific) {
    if (step.JsonFilePath == "ui_hero_equip_info" && step.ButtonPath == "info_panel.btn_ok") {
      EXPECT_TRUE(named.contains(name)) << name;
    }
  }
}

// The evolve lesson's pass over the equipment slots goes on from a slot to the next one that is empty, and after the
// last to the evolve button.
TEST_F(GuideTest, TheSlotPassGoesOnToTheNextEmptySlotAndThenToEvolve) {
  LogIn();
  const std::shared_ptr<ROLE::clsRole> hero = USER::GetPlayer().FindRole(1101);
  FEATURES::Open(ROLE_DETAIL_WINDOW::kRoleDetail, hero, FEATURES::BackCb{});
  Wait("ui_hero_role:hero_panel.btn_close");
  const std::pair<std::vector<int>, std::string_view> cases[] = {
      {{}, "UseEquip3"}, {{3, 4}, "UseEquip5"}, {{3, 5}, "UseEquip4"}, {{3, 4, 5, 6, 7}, "HeroEvolve_5"}};
  for (const auto& [worn, next] : cases) {
    for (int slot = 1; slot <= 7; ++slot) hero->TakeOff(slot);
    for (const int slot : worn) hero->Wear({.RoleId = 1101, .TypeId = 421003, .EquipPos = slot});
    OPTIONAL_GUIDE::eventProgressSwitch("UseEquip2_1");
    EXPECT_EQ(OPTIONAL_GUIDE::GetCurrentStep(), next) << worn.size() << " worn";
    MASK_WIDGET::RemovePieces();
  }
}

// The exp items' lesson leaves the four items in sight, and its arrow points at the first from beside the window, not
// from the hero's head above it.
TEST_F(GuideTest, TheExpItemsLessonLeavesEveryItemInSight) {
  LogIn();
  FEATURES::Open(ROLE_DETAIL_WINDOW::kRoleDetail, USER::GetPlayer().FindRole(1101), FEATURES::BackCb{});
  Tap("ui_hero_role:hero_panel.exp_panel.btn_upgrade");
  Wait("ui_hero_addexp:panel.item_4");
  const std::shared_ptr<UI_BASE::clsUIBase> window = WINDOW_BASE::GetActivedWindow();
  OPTIONAL_GUIDE::eventProgressDisplay("HeroUpGrade_6");
  Frames(30);
  const engine::Node* bubble = MASK_WIDGET::GuideCanvas().FindChildByTag(MASK_WIDGET::NEWBIE_PROMPT_TAG);
  const engine::Node* arrow = MASK_WIDGET::GuideCanvas().FindChildByTag(MASK_WIDGET::ARMATURE_ARROW_TAG);
  ASSERT_TRUE(bubble && arrow);
  const engine::Rect figure = arrow->GetTransformToWorld().Bounds(
      arrow->FindAttached<std::shared_ptr<ARMATURE::clsArmature>>()->get()->GetSkeleton().GetBox());
  // The arrow stands at the edge of the lit item's square, on its card's frame: it leaves the square and every other
  // item clear.
  for (const char* path : {"panel.item_1", "panel.item_2", "panel.item_3", "panel.item_4", "panel.head"}) {
    const engine::Rect shown = window->GetChildByPath(path)->GetWorldBounds();
    EXPECT_FALSE(overlaps(bubble->GetWorldBounds(), shown)) << path;
    if (path != std::string_view("panel.item_1")) {
      EXPECT_FALSE(overlaps(figure, shown)) << path;
    }
  }
  const engine::Vec2 lit = MASK_WIDGET::GuideCanvas().FindChildByTag(MASK_WIDGET::ARMATURE_PRESS_TAG)->GetPosition();
  EXPECT_LT(figure.Right(), lit.x - 40);
}

// A bubble keeps clear of more than its hole: of what its step and the next one speak of. The lottery's first card
// leaves the second in sight, whose draw comes next, and the second the showcase beside it; the planet window's
// loot and enemies stay in sight over its fight button; the camp's star-skill card leaves the tech points in sight.
TEST_F(GuideTest, TheBubbleLeavesWhatItsStepSpeaksOfInSight) {
  LogIn([](UserSaveData& save) {
    save.CurrentNewbieEvent = "LotteryGold";
    save.StarSkillGrades[51012] = 1;
    save.Level = 5;
  });
  const auto inSight = [this](std::initializer_list<std::string_view> targets) {
    Wait("ui_newbie_prompt:prompt_panel");
    Frames(30);
    const engine::Rect bubble = BoundsOf("ui_newbie_prompt:prompt_panel");
    for (const std::string_view target : targets) EXPECT_FALSE(overlaps(bubble, BoundsOf(target))) << target;
    MASK_WIDGET::RemovePieces();
  };
  EnterMode(LOTTERY::LoadUI);
  Wait("ui_lottery_panel:panel.btn_gold_1");
  NEWBIE::eventProgressDisplay("LotteryGold_5");
  inSight({"ui_lottery_panel:panel.btn_gold_1", "ui_lottery_panel:panel.btn_money_1"});
  NEWBIE::eventProgressDisplay("LotteryMoney_3");
  inSight({"ui_lottery_panel:panel.btn_money_1", "ui_lottery_panel:panel.btn_npc"});

  const auto planet = PVE_ENEMY_INFO_WINDOW::CreateByBattleId(301010, {.LeftCnt = 5, .RewardId = "normal_3_1.30101"});
  planet->Open();
  Wait("ui_fight_info_pve:panel.info_pve_panel.btn_fight");
  OPTIONAL_GUIDE::eventProgressDisplay("FourthBattle_5");
  inSight({"ui_fight_info_pve:panel.info_pve_panel.btn_fight", "ui_fight_info_pve:panel.info_pve_panel.rewards",
           "ui_fight_info_pve:panel.info_pve_panel.reward_heading", "ui_fight_info_pve:panel.floors",
           "ui_fight_info_pve:panel.info_pve_panel.desc"});
  planet->Close();

  SUMMON_CAMP_WINDOW::Open();
  Tap("ui_summon_camp:panel.set_info.check_btn_panel.check_btn_starskill");
  Frames(30);
  OPTIONAL_GUIDE::eventProgressDisplay("NewStarSkill_4");
  inSight({"ui_summon_camp:panel.set_info.techpoint_panel"});
}

// A spotlight on the summon window's first star-skill card leaves the card's own upgrade button untouchable.
TEST_F(GuideTest, ASpotlightOnTheStarSkillCardSwitchesItsUpgradeOff) {
  LogIn([](UserSaveData& save) {
    save.StarSkillGrades[51012] = 1;
    save.Level = 5;
    save.TechPoint = 1000;
  });
  ROLE_SUMMON_WINDOW::Open(5);
  const std::string card = "ui_summon_camp_starskill:bg.HeroInfoView.gd_1.img.btn_x1012";
  WaitUntil([&] { return IsShown(card); }, "the star-skill card");
  engine::Widget* upgrade = nullptr;
  const std::function<void(engine::Node&)> seek = [&](engine::Node& node) {
    if (node.GetName() == "btn_upgrade") upgrade = dynamic_cast<engine::Widget*>(&node);
    for (const auto& child : node.GetChildren()) seek(*child);
  };
  seek(*ROLE_SUMMON_WINDOW::GetInstance()->getRolePanel(5)->GetChildByPath("bg.HeroInfoView.gd_1.img.btn_x1012"));
  ASSERT_NE(upgrade, nullptr);
  ASSERT_TRUE(upgrade->IsTouchable());
  const auto mask = MASK_WIDGET::Create({.ParentSize = {1280, 720}, .Hole = upgrade->GetWorldBounds()});
  mask->SetButtonPath("bg.HeroInfoView.gd_1.img.btn_x1012");
  mask->DoClipping();
  EXPECT_FALSE(upgrade->IsTouchable());
}

// A spotlight's control under another window is covered until that window closes.
TEST_F(GuideTest, AControlUnderAnotherWindowIsCovered) {
  const GUIDE_STEPS::Target target = photoWindowClose();
  EXPECT_FALSE(GUIDE_STEPS::IsCovered(target));
  const auto rules = COMMON_RULE_WINDOW::Create("规则");
  rules->Open();
  Settle();
  EXPECT_TRUE(GUIDE_STEPS::IsCovered(target));
  rules->Close();
  Settle();
  EXPECT_FALSE(GUIDE_STEPS::IsCovered(target));
}

// A layer over the control that only listens, as the ladder's drag layer over its planets does, lets the touch go on
// to it, so the spotlight comes; one that keeps the touch covers it.
TEST_F(GuideTest, OnlyALayerThatKeepsTheTouchCoversAControl) {
  const GUIDE_STEPS::Target target = photoWindowClose();
  const auto& window = target.screen;
  const engine::NodePtr listening = MASK_WIDGET::ScreenLayer();
  listening->AddTouchListener({.began = [](engine::Touch&) { return true; }});
  window->GetCProto().AddChild(listening, 100);
  EXPECT_FALSE(GUIDE_STEPS::IsCovered(target));
  const engine::NodePtr keeping = MASK_WIDGET::ScreenLayer();
  keeping->AddTouchListener({.swallows = true});
  window->GetCProto().AddChild(keeping, 101);
  EXPECT_TRUE(GUIDE_STEPS::IsCovered(target));
}

// A step that names a whole list lights the entry that it means; a support unit's step, told by its text, lights the
// unit a row higher. Any other step keeps its hole and its control.
// The formation's list lights the entry that the step's path names, whatever the step's line says; a screen that has
// no list gives nothing, and the control stays the target.
TEST_F(GuideTest, AStepOnAListLightsTheEntryThatItsPathNames) {
  LogIn();
  const auto panel = TEAM_PANEL::Create("test");
  panel->Show();
  Frames(40);
  const std::string unit = "set_bg.fighter_slider.slider_bg.btn_1101";
  for (const std::string desc : {"点击狙击手上阵", "点击医疗机布阵"}) {
    const GuideStep row{.Desc = desc, .JsonFilePath = "fight_ui_arrange", .ButtonPath = unit};
    GUIDE_STEPS::Target target{.screen = panel, .widget = panel->GetChildByPath(unit)};
    ASSERT_TRUE(GUIDE_STEPS::HoleOnList(row, target));
    EXPECT_EQ(target.hole, panel->FindListEntry(unit));
    EXPECT_EQ(target.widget, nullptr);
  }
  const auto control = GetDirector().Make<engine::Node>();
  const GuideStep other{.JsonFilePath = "ui_task_achievement", .ButtonPath = "panel.info_panel.scrollview"};
  GUIDE_STEPS::Target target{.widget = control.get(), .hole = {100, 500, 300, 200}};
  EXPECT_FALSE(GUIDE_STEPS::HoleOnList(other, target));
  EXPECT_EQ(target.hole, (engine::Rect{100, 500, 300, 200}));
  EXPECT_EQ(target.widget, control.get());
}

// Any dialogue's close fires every engine's hook; each moves only when the dialogue was its own step.
TEST_F(GuideTest, ADialogueMovesOnlyTheEngineThatShowedIt) {
  LogIn();
  LEVEL_GUIDE::eventProgressDisplay("StartTianTi");
  OPTIONAL_GUIDE::eventProgressDisplay("HeroUpGrade");  // Its dialogue opens over the other.
  Tap("640,300");
  Settle();
  EXPECT_EQ(OPTIONAL_GUIDE::GetCurrentStep(), "HeroUpGrade_1");
  EXPECT_EQ(LEVEL_GUIDE::GetCurrentStep(), "StartTianTi");
  EXPECT_TRUE(IsShown("ui_newbie_talk:talk_panel"));
}

// A dialogue's guider stands on the side that its step's number gives: 1 the left, 2 the right, and no side for
// another.
TEST_F(GuideTest, ADialogueStandsOnTheSideThatItsStepNumbers) {
  LogIn();
  const std::pair<int, std::optional<std::string_view>> cases[] = {{1, "left"}, {2, "right"}, {0, std::nullopt}};
  for (const auto& [npcLR, side] : cases) {
    const auto window =
        NEWBIE_TALK_WINDOW::Open("指挥官，舰队还没有自己的名字呢。", NEWBIE_TALK_WINDOW::SideOfNpcLR(npcLR), 2, "");
    Settle();
    for (const std::string_view each : {"left", "right"}) {
      for (const std::string_view part : {"model", "text"}) {
        EXPECT_EQ(IsShown(fmt::format("ui_newbie_talk:talk_panel.info_bg.{}_{}", part, each)), side == each)
            << npcLR << " " << part << "_" << each;
      }
    }
    window->Close();
    Settle();
  }
}

// The ladder's line waits for the turn to the player's rank, and then closes as any other; it waits no longer on a turn
// that will not come: the ladder left before it ends, or a turn that never starts.
TEST_F(GuideTest, TheLaddersLineTakesTapsOnceItsTurnHasEndedOrCannotEnd) {
  enum class Ladder { Turns, LeftMidTurn, NeverTurns };
  LogIn([](UserSaveData& save) { save.Level = 10; });
  for (const Ladder ladder : {Ladder::Turns, Ladder::LeftMidTurn, Ladder::NeverTurns}) {
    const auto scene = New<SCENE::clsScene>();
    SCENE::ReplaceScene(*scene);
    const auto window = TIAN_TI_WINDOW::Create(*scene);
    window->LoadData();
    Frames(TIAN_TI_WINDOW::PLANET_COUNT / TIAN_TI_WINDOW::kPlanetsAFrame + 2);
    NEWBIE_TALK_WINDOW::Open("每次挑战排名比你高的对手", NEWBIE_TALK_WINDOW::DIRECTION_LEFT, 2, "StartTianTi_3");
    if (ladder != Ladder::NeverTurns) window->PlayEnterAnimate(0.2, 0.5);
    Frames(10);
    Tap("640,300");
    Settle();
    EXPECT_TRUE(IsShown("ui_newbie_talk:talk_panel")) << static_cast<int>(ladder);
    if (ladder == Ladder::LeftMidTurn) window->Release();
    Frames(ladder == Ladder::NeverTurns ? 200 : 60);
    Tap("640,300");
    Settle();
    EXPECT_FALSE(IsShown("ui_newbie_talk:talk_panel")) << static_cast<int>(ladder);
  }
}

TEST_F(GuideTest, LeavingAStepDropsTheHookThatWaitedOnIt) {
  LogIn([](UserSaveData& save) { save.CurrentNewbieEvent = "LotteryGold"; });
  NEWBIE::eventProgressDisplay("LotteryGold");
  EXPECT_TRUE(HOOK::HasStepHook(GUIDE_STEP::LotteryGold_1, "UniqLotteryGold_1Key"));
  Tap("640,300");  // The dialogue's close shows its next, a dialogue too.
  Settle();
  EXPECT_EQ(NEWBIE::GetCurrentStep(), "LotteryGold_1");
  Tap("640,300");
  Settle();
  EXPECT_EQ(NEWBIE::GetCurrentStep(), "LotteryGold_2");
  EXPECT_FALSE(HOOK::HasStepHook(GUIDE_STEP::LotteryGold_1, "UniqLotteryGold_1Key"));
}

// The difficulty window fires its step as it begins to pop in: the spotlight follows the button as it grows, and stands
// aside while the button is hidden, until the button comes back, in that window or in the next.
TEST_F(GuideTest, ASpotlightFollowsItsControlAndStandsAsideWhileItIsHidden) {
  LogIn([](UserSaveData& save) { save.Level = 20; });
  TRIAL::OpenDifficultyWindow({.zoneId = 1, .level = 20, .winsLeft = 3});
  LEVEL_GUIDE::eventProgressDisplay("StartShiLian_4");
  Frames(30);
  const engine::Node& press = *MASK_WIDGET::GuideCanvas().FindChildByTag(MASK_WIDGET::ARMATURE_PRESS_TAG);
  const auto lit = [&press] {
    const engine::Rect button = WINDOW_BASE::GetActivedWindow()->GetChildByPath("panel.btn_lv_1")->GetWorldBounds();
    return press.IsVisible() && press.GetPosition() == button.Center();
  };
  EXPECT_TRUE(lit());

  WINDOW_BASE::GetActivedWindow()->GetChildByPath("panel.btn_lv_1")->SetVisible(false);
  Frames(3);
  EXPECT_FALSE(press.IsVisible());
  Tap("ui_shilian_difficulty:panel.btn_close");
  WaitGone("ui_shilian_difficulty:");
  TRIAL::OpenDifficultyWindow({.zoneId = 1, .level = 20, .winsLeft = 3});
  Frames(30);
  EXPECT_TRUE(lit());

  Tap("ui_shilian_difficulty:panel.btn_lv_1");
  EXPECT_FALSE(hasOverlay());
}

// A step whose target is not there shows nothing and leaves nothing waiting, so no screen moves the guide past it:
// the forced guide gives up once the screen it looks for has not come, a lesson at once when its window is up
// without the button.
TEST_F(GuideTest, AStepWithoutItsTargetLeavesNothingWaiting) {
  LogIn([](UserSaveData& save) { save.CurrentNewbieEvent = "LotteryGold"; });
  NEWBIE::eventProgressDisplay("LotteryGold_9");
  EXPECT_TRUE(HOOK::HasStepHook(GUIDE_STEP::LotteryGold_7, "UniqLotteryGold_7Key"));
  Frames(240);
  EXPECT_FALSE(hasOverlay());
  EXPECT_FALSE(HOOK::HasStepHook(GUIDE_STEP::LotteryGold_7, "UniqLotteryGold_7Key"));

  ACHIEVEMENT_WINDOW::Open();
  Wait("ui_task_achievement:panel.info_panel.scrollview");
  drive::Target("ui_task_achievement:panel.info_panel.scrollview").Find(GetDirector())->SetName("gone");
  // The lesson's last step: shown, it would have put the lesson aside on the player.
  USER::GetPlayer().SetOptionalGuideEventName("GetReward");
  OPTIONAL_GUIDE::eventProgressDisplay("GetReward_2");
  EXPECT_FALSE(hasOverlay());
  EXPECT_EQ(USER::GetPlayer().GetOptionalGuideEventName(), "GetReward");
}

// A lesson's step into a tab keeps every tap from its window until the tab has come in, however long that takes, and
// lights its control only then: the camp's star-skill tab once the camp is in, the hero's skill once its tab has
// entered.
TEST_F(GuideTest, ALessonsStepIntoATabWaitsBehindALayerForTheTab) {
  LogIn();
  const auto camp = SUMMON_CAMP_WINDOW::Open();
  OPTIONAL_GUIDE::eventProgressDisplay("StarskillUpGrade_2");
  EXPECT_TRUE(isWaiting(*camp));
  EXPECT_FALSE(hasOverlay());
  Frames(30);
  EXPECT_FALSE(isWaiting(*camp));
  EXPECT_TRUE(litAt(camp->GetChildByPath("panel.set_info.check_btn_panel.check_btn_starskill")->GetWorldBounds()));
  Tap("ui_summon_camp:panel.set_info.check_btn_panel.check_btn_starskill");
  camp->Close();
  WaitGone("ui_summon_camp:");

  FEATURES::Open(ROLE_DETAIL_WINDOW::kRoleDetail, USER::GetPlayer().FindRole(1101), FEATURES::BackCb{});
  Wait("ui_hero_role:hero_panel.btn_close");
  Frames(30);
  const auto hero = std::dynamic_pointer_cast<HERO_ROLE_WINDOW::clsWindow>(ROLE_DETAIL_WINDOW::GetInstance());
  OPTIONAL_GUIDE::eventProgressDisplay("HeroSkillUp_5");
  Frames(240);
  EXPECT_TRUE(isWaiting(*hero));
  EXPECT_FALSE(hasOverlay());
  const engine::Vec2 nature = hero->GetChildByPath("hero_panel.checkbtn_nature")->GetWorldBounds().Center();
  Tap(fmt::format("{},{}", nature.x, nature.y));
  EXPECT_EQ(hero->GetFocusedTab(), "equip");
  hero->SelectTab("skill");
  Frames(2);
  EXPECT_FALSE(isWaiting(*hero));
  EXPECT_TRUE(litAt(*hero->FindSkill(11012)));
}

// A step into a tab of the summon window lights a unit by its card's size, its top edge kept; a lesson leaves out the
// lowest 30 of a unit of the race tab.
// A window in front of the camp, as the new star skill's that the camp has just unlocked, is no screen for a step into
// the camp: it keeps taking taps, and the step lights the camp's tab once it has gone.
TEST_F(GuideTest, AStepIntoTheCampWaitsForTheWindowInFrontOfIt) {
  LogIn();
  const auto camp = SUMMON_CAMP_WINDOW::Open();
  Wait("ui_summon_camp:panel.set_info.check_btn_panel.check_btn_starskill");
  const auto skill = WINDOW_BASE::Open<NEW_SKILL_WINDOW::clsNewSkillWindow>({.SkillTypeId = 51012});
  Wait("ui_hero_new_skill:panel.hint");
  Frames(10);
  OPTIONAL_GUIDE::eventProgressDisplay("StarskillUpGrade_2");
  Frames(30);
  EXPECT_FALSE(isWaiting(*skill));
  EXPECT_FALSE(isWaiting(*camp));
  Tap("20,20");
  WaitGone("ui_hero_new_skill:");
  Frames(30);
  EXPECT_FALSE(isWaiting(*camp));
  EXPECT_TRUE(litAt(camp->GetChildByPath("panel.set_info.check_btn_panel.check_btn_starskill")->GetWorldBounds()));
}

TEST_F(GuideTest, AStepIntoASummonTabLightsTheUnitsCard) {
  LogIn();
  const std::string opening = "\n\"EventSpecific\": {\n";
  const std::string rows = R"("HeroUpGrade_90": {"OperationType": 2, "JsonFilePath": "ui_summon_camp_hero",)"
                           R"( "ButtonPath": "bg.HeroInfoView.gd_1.img.btn_1101", "ArrowDirection": 1},)"
                           R"("HeroUpGrade_91": {"OperationType": 2, "JsonFilePath": "ui_summon_camp_ren",)"
                           R"( "ButtonPath": "bg.HeroInfoView.gd_2.img.btn_2110", "ArrowDirection": 1},)";
  const std::string table = *ReadFile(fmt::format("{}/{}.json", PackageDir(), NewbieGuideTable::kPath));
  GReimport(NewbieGuideTable::kPath, ReplaceAll(table, opening, opening + rows + "\n"));
  const auto litAt = [](const engine::Rect& hole) {
    const engine::Node* press = MASK_WIDGET::GuideCanvas().FindChildByTag(MASK_WIDGET::ARMATURE_PRESS_TAG);
    return press && press->GetPosition() == hole.Center();
  };
  const auto window = ROLE_SUMMON_WINDOW::Open(1);
  Wait("ui_summon_camp_hero:bg.HeroInfoView.gd_1.img.btn_1101");
  Frames(30);
  const engine::Rect hero =
      window->getRolePanel(1)->GetChildByPath("bg.HeroInfoView.gd_1.img.btn_1101")->GetWorldBounds();
  const engine::Size frame = *window->GetRoleButtonSizeHero();
  ASSERT_NE(frame, (engine::Size{hero.width, hero.height}));
  LEVEL_GUIDE::eventProgressDisplay("HeroUpGrade_90");
  EXPECT_TRUE(litAt({hero.x, hero.Top() - frame.height, frame.width, frame.height}));
  Tap(fmt::format("{},{}", hero.x + frame.width / 2, hero.Top() - frame.height / 2));
  EXPECT_FALSE(hasOverlay());
  Tap("ui_hero_role:hero_panel.btn_close");
  WaitGone("ui_hero_role:");

  Tap("ui_summon_camp_new:check_btn_panel.check_btn_ren");
  Wait("ui_summon_camp_ren:bg.HeroInfoView.gd_2.img.btn_2110");
  Frames(30);
  const engine::Rect unit =
      window->getRolePanel(2)->GetChildByPath("bg.HeroInfoView.gd_2.img.btn_2110")->GetWorldBounds();
  OPTIONAL_GUIDE::eventProgressDisplay("HeroUpGrade_91");
  EXPECT_TRUE(litAt({unit.x, unit.y + 30, unit.width, unit.height - 30}));
}

// Of the race tab's units a lesson lights the medic by his own button, and every other guide lights every unit by the
// tab's first unit.
TEST_F(GuideTest, AStepIntoTheRaceTabTakesTheSizeOfTheButtonThatItsGuideMeans) {
  LogIn();
  constexpr std::string_view kMedic = "bg.HeroInfoView.gd_2.img.btn_2110";
  const std::string opening = "\n\"EventSpecific\": {\n";
  const std::string rows =
      fmt::format(R"("HeroUpGrade_92": {{"OperationType": 2, "JsonFilePath": "ui_summon_camp_ren",)"
                  R"( "ButtonPath": "{}", "ArrowDirection": 1}},)",
                  kMedic);
  const std::string table = *ReadFile(fmt::format("{}/{}.json", PackageDir(), NewbieGuideTable::kPath));
  GReimport(NewbieGuideTable::kPath, ReplaceAll(table, opening, opening + rows + "\n"));
  const auto window = ROLE_SUMMON_WINDOW::Open(2);
  Wait(fmt::format("ui_summon_camp_ren:{}", kMedic));
  Frames(30);
  engine::Node& first = *window->getRolePanel(2)->GetChildByPath("bg.HeroInfoView.gd_1.img.btn_2102");
  first.SetSize({first.GetSize().width + 20, first.GetSize().height + 40});
  const engine::Size own = window->getRolePanel(2)->GetChildByPath(kMedic)->GetSize();
  const engine::Rect medic = window->getRolePanel(2)->GetChildByPath(kMedic)->GetWorldBounds();
  ASSERT_NE(first.GetSize(), own);
  OPTIONAL_GUIDE::eventProgressDisplay("HeroUpGrade_92");
  EXPECT_TRUE(litAt({medic.x, medic.Top() - own.height + 30, own.width, own.height - 30}));
  MASK_WIDGET::RemovePieces();
  LEVEL_GUIDE::eventProgressDisplay("HeroUpGrade_92");
  const engine::Size size = first.GetSize();
  EXPECT_TRUE(litAt({medic.x, medic.Top() - size.height, size.width, size.height}));
}

TEST_F(GuideTest, TheLowestDueLevelGuideIsPickedOnce) {
  LogIn([](UserSaveData& save) {
    save.Level = 16;
    save.LevelGuideArray = {{10, true}};
  });
  EXPECT_EQ(LEVEL_GUIDE::PickDue(16), "OpenShop");
  EXPECT_EQ(LEVEL_GUIDE::PickDue(11), std::nullopt);
  EXPECT_EQ(LEVEL_GUIDE::PickDue(9), std::nullopt);
}

// Once the forced guide is over, a hook of it left waiting moves it on only from a step with a next: the end of a chain
// is not told to the server again.
TEST_F(GuideTest, AFinishedForcedGuideTellsNoChainsEndAgain) {
  LogIn();
  NEWBIE::eventProgressDisplay("LotteryGold");
  NEWBIE::eventProgressDisplay("FirstBattle_BattleStart1");
  Settle();
  HOOK::DoStep(GUIDE_STEP::LotteryGold_1);
  EXPECT_FALSE(NETWORK::IsAwaitingReply());
}

// The enchantment guide's last step lights a control of the enchant window and has no next: the guide is over once
// that window has opened from the star map.
TEST_F(GuideTest, TheEnchantmentGuideIsOverOnceItsWindowOpens) {
  LogIn([](UserSaveData& save) {
    save.Level = 35;
    save.LevelGuideArray = {{10, true}, {12, true}, {15, true}, {18, true}, {20, true}, {25, true}, {30, true}};
  });
  LEVEL_GUIDE::eventProgressDisplay("StartEnchantment_2");
  EQUIPMENT_ENCHANT::Open();
  WaitUntil([] { return LEVEL_GUIDE::GetCurrentStep() == "StartEnchantment_4"; }, "the window's step");
  Settle();
  EXPECT_TRUE(USER::GetPlayer().GetLevelGuideIsFinished(35).value_or(false));
}

// The skill-point lesson ends with its second line, and leads on to the star-skill upgrade once the player has claimed
// the nebula's reward.
TEST_F(GuideTest, TheSkillPointLessonLeadsOnOnceTheRewardIsClaimed) {
  LogIn();
  OPTIONAL_GUIDE::eventProgressDisplay("GetSkillPoint_1");
  Tap("640,300");
  WaitGone("ui_newbie_talk:");
  Settle();
  EXPECT_EQ(USER::GetPlayer().GetAllThreeStarIsFinished(), 1);
  HOOK::DoStep(GUIDE_STEP::StarskillUpGrade_7);
  Expect("ui_newbie_talk:talk_panel", "科技点数能让星球技能升级，回到基地试试吧。");
}

// The server refuses a lesson that is over. Of the steps with which a win begins a lesson, one that a screen fires by
// itself (a nebula's planet, as its page opens) waits no more, or that screen would show the lesson again; the others
// wait on, for whatever fires them.
TEST_F(GuideTest, ARefusedLessonLeavesNoStepThatAScreenWouldShowAgain) {
  GetServer().CreateAccount("captain", "secret");
  GetServer().EditPlayer("captain", [](server::Context& context) {
    context.save.CurrentNewbieEvent = "";
    server::FinishEveryGuide(context);
  });
  SignIn();
  const struct {
    int progress, planet;
    GuideStepName step;
    bool waits;
  } cases[] = {
      {10105, 10104, GUIDE_STEP::FifthBattle_4, false},
      {10301, 10205, GUIDE_STEP::ArrangeNewYiLiaoJi_10, true},
      {20101, 10406, GUIDE_STEP::StartHeroic_1, true},
      {30408, 30407, GUIDE_STEP::ArrangeFuwen_3, false},
  };
  for (const auto& c : cases) {
    USER::GetPlayer().SetOptionalGuideIsFinished(c.planet, false);
    OPTIONAL_GUIDE::FightWinInOptionalGuideHandleLogicFunc(c.progress, c.planet);
    Settle();
    EXPECT_EQ(HOOK::IsStepAwaited(c.step), c.waits) << c.step.name;
    if (c.waits) continue;
    HOOK::DoStep(c.step);
    Settle();
    EXPECT_NE(OPTIONAL_GUIDE::GetCurrentStep(), c.step.name);
  }
}

// The guides on screens of every shape.
class ShapedGuideTest : public LoggedInTest, public testing::WithParamInterface<const char*> {
 protected:
  ShapedGuideTest() : LoggedInTest(Sized(GetParam())) {}
};

// The trial lays its gates out on the visible screen: the spotlight stands on the first open gate.
TEST_P(ShapedGuideTest, TheTrialsSpotlightStandsOnItsGate) {
  LogIn([](UserSaveData& save) { save.Level = 20; });
  EnterMode(TRIAL::LoadUI);
  LEVEL_GUIDE::eventProgressDisplay("StartShiLian_3");
  Frames(30);
  const engine::Node* press = MASK_WIDGET::GuideCanvas().FindChildByTag(MASK_WIDGET::ARMATURE_PRESS_TAG);
  ASSERT_NE(press, nullptr);
  const engine::Node* gate = TRIAL::GetInstance()->GetChildByPath("map." + TRIAL::GetOpenTrialGate().front());
  EXPECT_EQ(press->GetPosition(), gate->GetWorldBounds().Center());
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapedGuideTest, testing::Values("1024x768", "1280x720", "1440x720", "1080x720"));

// Every arrow of the guide's table, on the screens as built, at each shape: its whole figure stands on screen, and
// neither its tip nor any point along its body rests on a control other than the one that its step lights (a card of
// the list, a tab, a slot's label beside the lit slot). Every bubble stands whole on screen, off the hole, the arrow
// and what its line speaks of.
class ShapedArrowTest : public MainSceneTest, public testing::WithParamInterface<const char*> {
 protected:
  ShapedArrowTest() : MainSceneTest(Sized(GetParam())) {}

  static engine::Node* piece(int tag) { return MASK_WIDGET::GuideCanvas().FindChildByTag(tag); }

  // Shows a step as the engine that owns it does.
  static void show(const std::string& step) {
    const std::string_view event = GuideMainName(step);
    std::optional<int> level;
    for (const auto& [key, row] : GImport<NewbieGuideTable>().EventTotal) {
      if (row.EventName == event) level = row.LevelRequirement;
    }
    if (level == kForcedGuideLevel) {
      NEWBIE::eventProgressDisplay(step);
    } else if (level.value_or(kOptionalGuideLevel) == kOptionalGuideLevel) {
      OPTIONAL_GUIDE::eventProgressDisplay(step);
    } else {
      LEVEL_GUIDE::eventProgressDisplay(step);
    }
  }

  // What is wrong with the arrow of the step on screen now; empty when nothing is.
  std::string arrowFault(const std::string& step) {
    const bool drag = GImport<NewbieGuideTable>().EventSpecific.At(step).OperationType ==
                      GuideOperation::OPERATION_TYPE_EMBATTLE_SLIDE;
    const engine::Node* arrow = piece(drag ? NEWBIE_DRAG_WIDGET::ARMATURE_ARROW_TAG : MASK_WIDGET::ARMATURE_ARROW_TAG);
    const engine::Node* press = piece(drag ? NEWBIE_DRAG_WIDGET::ARMATURE_PRESS_TAG : MASK_WIDGET::ARMATURE_PRESS_TAG);
    if (GImport<NewbieGuideTable>().EventSpecific.At(step).ArrowDirection == 0) return arrow ? "an arrow" : "";
    if (!arrow || !press) return "no arrow";
    const auto* clip = dynamic_cast<const engine::StencilClip*>(
        piece(drag ? NEWBIE_DRAG_WIDGET::CLIPPING_START_NODE_TAG : MASK_WIDGET::CLIPPING_NODE_TAG));
    return figureFault(*arrow, press->GetPosition(),
                       clip ? std::optional(clip->GetStencil().GetWorldBounds()) : std::nullopt);
  }

  // Whether anything of the node shows: a picture of its own, or a piece that shows. An empty slot of a row does not.
  static bool draws(const engine::Node& node) {
    if (const auto* widget = dynamic_cast<const engine::Widget*>(&node); widget && widget->GetImageSize().width > 0) {
      return true;
    }
    if (!dynamic_cast<const engine::Widget*>(&node) && node.GetChildren().empty()) return true;
    return std::ranges::any_of(node.GetChildren(), [](const auto& child) { return child->IsShown() && draws(*child); });
  }

  // On a list, the card under the point other than the lit one: a piece about as big as the hole (not a row or a group
  // of cards), beside the piece that holds the lit point.
  static const engine::Node* otherCardAt(const engine::Node& list, engine::Vec2 point, engine::Vec2 lit,
                                         const engine::Rect& hole) {
    for (const auto& child : list.GetChildren()) {
      const engine::Rect box = child->GetWorldBounds();
      if (!child->IsShown() || !box.Contains(point)) continue;
      if (box.Contains(lit)) {
        if (const engine::Node* card = otherCardAt(*child, point, lit, hole)) return card;
      } else if (const double area = box.width * box.height, holeArea = hole.width * hole.height;
                 area >= holeArea / 2 && area <= 3 * holeArea && draws(*child)) {
        return child.get();
      }
    }
    return nullptr;
  }

  // What is wrong with the arrow's figure: off screen, on a control that does not hold the lit point (any control,
  // without one), or on a list's card beside the lit one.
  static std::string figureFault(const engine::Node& node, std::optional<engine::Vec2> lit,
                                 std::optional<engine::Rect> hole = std::nullopt) {
    const engine::Node* arrow = &node;
    const engine::Rect box =
        arrow->FindAttached<std::shared_ptr<ARMATURE::clsArmature>>()->get()->GetSkeleton().GetBox();
    const engine::Rect figure = arrow->GetTransformToWorld().Bounds(box);
    constexpr double kSlack = 1;
    if (figure.x < -kSlack || figure.y < -kSlack || figure.Right() > CONST::VISIBLE_WIDTH() + kSlack ||
        figure.Top() > CONST::VISIBLE_HEIGHT() + kSlack) {
      return fmt::format("off screen at {},{} {}x{}", figure.x, figure.y, figure.width, figure.height);
    }
    // At rest the figure points down: its tip is the middle of its lower edge, its body runs up from there.
    for (const double along : {0.0, 0.25, 0.5, 0.75, 1.0}) {
      const engine::Vec2 point = arrow->ToWorld({box.Center().x, box.y + along * box.height});
      for (const engine::Node* hearer : GetDirector().GetInput().NodesAt(point)) {
        const engine::Node* up = hearer;
        while (up && up != &MASK_WIDGET::GuideCanvas()) up = up->GetParent();
        if (up) continue;
        // The first control that hears the touch, unless it is the lit one, or a list or a panel that holds it. A
        // layer that only listens, as the star map's, is no control.
        if (!dynamic_cast<const engine::Widget*>(hearer)) continue;
        const engine::Node* other = nullptr;
        if (!lit || !hearer->GetWorldBounds().Contains(*lit)) {
          other = hearer;
        } else if (hole && dynamic_cast<const engine::ScrollView*>(hearer)) {
          other = otherCardAt(*hearer, point, *lit, *hole);
        }
        if (other) {
          std::string path = other->GetName();
          for (const engine::Node* up = other->GetParent(); up; up = up->GetParent()) {
            if (!up->GetName().empty()) path = up->GetName() + "." + path;
          }
          return "on " + path;
        }
        break;
      }
    }
    return {};
  }

  // What is wrong with the bubble of the step on screen now: off screen, or over the hole, the arrow or what the
  // step's line names. Empty when nothing is, and for a step without a line.
  std::string bubbleFault(const std::string& step) {
    const bool drag = GImport<NewbieGuideTable>().EventSpecific.At(step).OperationType ==
                      GuideOperation::OPERATION_TYPE_EMBATTLE_SLIDE;
    const engine::Node* bubble = piece(drag ? NEWBIE_DRAG_WIDGET::NEWBIE_PROMPT_TAG : MASK_WIDGET::NEWBIE_PROMPT_TAG);
    if (!GImport<NewbieGuideTable>().EventSpecific.At(step).Desc) return {};
    if (!bubble || !bubble->IsShown()) return "no bubble";
    const engine::Rect over = bubble->GetWorldBounds();
    constexpr double kSlack = 1;
    if (over.x < -kSlack || over.y < -kSlack || over.Right() > CONST::VISIBLE_WIDTH() + kSlack ||
        over.Top() > CONST::VISIBLE_HEIGHT() + kSlack) {
      return fmt::format("bubble off screen at {},{}", over.x, over.y);
    }
    const auto covers = [&over](const engine::Rect& box) {
      return over.x < box.Right() - kSlack && box.x < over.Right() - kSlack && over.y < box.Top() - kSlack &&
             box.y < over.Top() - kSlack;
    };
    std::vector<std::pair<std::string, engine::Rect>> kept;
    for (const int tag :
         drag ? std::vector{NEWBIE_DRAG_WIDGET::CLIPPING_START_NODE_TAG, NEWBIE_DRAG_WIDGET::CLIPPING_END_NODE_TAG}
              : std::vector{MASK_WIDGET::CLIPPING_NODE_TAG}) {
      const auto* clip = dynamic_cast<const engine::StencilClip*>(piece(tag));
      if (clip) kept.emplace_back("the hole", clip->GetStencil().GetWorldBounds());
    }
    if (const engine::Node* arrow =
            piece(drag ? NEWBIE_DRAG_WIDGET::ARMATURE_ARROW_TAG : MASK_WIDGET::ARMATURE_ARROW_TAG)) {
      const engine::Rect box =
          arrow->FindAttached<std::shared_ptr<ARMATURE::clsArmature>>()->get()->GetSkeleton().GetBox();
      kept.emplace_back("the arrow", arrow->GetTransformToWorld().Bounds(box));
    }
    for (const std::string& target : namedByLine(step)) {
      const engine::Node* node = drive::Target(target).Find(GetDirector());
      if (!node) return fmt::format("{} is not on screen", target);
      kept.emplace_back(target, node->GetWorldBounds());
    }
    for (const auto& [what, box] : kept) {
      if (covers(box))
        return fmt::format("bubble at {},{} {}x{} over {}", over.x, over.y, over.width, over.height, what);
    }
    return {};
  }

  // What a step's line speaks of beside the control that it lights, which its bubble must leave in sight: the other
  // nebulae of the chapter beside the one to tap, each gate of the trial, the goods' names and prices, the cell that a
  // tap on the unit fills.
  static std::vector<std::string> namedByLine(const std::string& step) {
    const GuideStep& row = GImport<NewbieGuideTable>().EventSpecific.At(step);
    const std::string screen = row.JsonFilePath.value_or("");
    std::vector<std::string> named;
    if (screen == "ui_paotu_pass_1") {
      for (const char* nebula : {"btn_tianyingzuo", "btn_haitunzuo", "btn_tianlangxing", "btn_houfazuo"}) {
        named.push_back(fmt::format("ui_paotu_pass_1:map.{}", nebula));
      }
    } else if (screen == "ui_shilian_panel") {
      for (const char zone : std::string_view("zxrcs"))
        named.push_back(fmt::format("ui_shilian_panel:map.btn_{}", zone));
    } else if (screen == "ui_sell_shop") {
      for (int good = 1; good <= 8; ++good) {
        for (const char* line : {"name", "price"})
          named.push_back(fmt::format("ui_sell_items_buy@{}:btn_buy.{}", good, line));
      }
    } else if (step == "ArrangeJujishou_6" || step == "ArrangeNewYiLiaoJi_8" || step == "ArrangeFuwen_7") {
      const auto panel = TEAM_PANEL::GetInstance();
      if (const std::optional<int> cell =
              panel->GetInfoButtonClickable() ? panel->findFesibleGrid({.columns = 1, .rows = 1}) : std::nullopt) {
        const GRID::Cell at = GRID::Cell::At(*cell);
        // The layout counts its columns from the left, the grid from the front on the right.
        named.push_back(fmt::format("fight_ui_arrange:{}.grid_{}_{}", GUIDE_TARGETS::Formation::kGridTable, at.row,
                                    GRID::kColumns - 1 - at.column));
      }
    }
    return named;
  }

  // Shows each step on the screen as it stands, and takes what it put up down again.
  void check(std::initializer_list<const char*> steps) {
    for (const char* step : steps) {
      show(step);
      Frames(30);
      if (std::string fault = arrowFault(step); !fault.empty()) faults.push_back(fmt::format("{} {}", step, fault));
      if (std::string fault = bubbleFault(step); !fault.empty()) faults.push_back(fmt::format("{} {}", step, fault));
      checked.insert(step);
      clear();
      // Nothing waits for its next, which a later screen would bring.
      if (const std::optional<std::string>& next = GImport<NewbieGuideTable>().EventSpecific.At(step).Next) {
        for (const GuideEngine engine : {GuideEngine::Forced, GuideEngine::Optional}) {
          HOOK::DelStepHook(GuideStepName{*next}, HOOK::WaitKey(engine, *next));
        }
      }
    }
  }

  // Shows the step, and expects its bubble to cover none of those controls.
  void expectBubbleClear(const std::string& step, std::initializer_list<const char*> controls) {
    show(step);
    Frames(30);
    const engine::Rect bubble = piece(MASK_WIDGET::NEWBIE_PROMPT_TAG)->GetWorldBounds();
    for (const char* other : controls) {
      const engine::Rect box = drive::Target(other).Find(GetDirector())->GetWorldBounds();
      EXPECT_TRUE(box.x >= bubble.Right() || bubble.x >= box.Right() || box.y >= bubble.Top() || bubble.y >= box.Top())
          << step << " on " << other;
    }
    clear();
  }

  void closeWindow() {
    WINDOW_BASE::GetActivedWindow()->Close();
    Settle();
  }

  // A step may have been brought twice, by the screen and by the test.
  static void clear() {
    for (int round = 0; round < 3; ++round) {
      MASK_WIDGET::RemovePieces();
      NEWBIE_DRAG_WIDGET::RemovePieces();
    }
  }

  std::vector<std::string> faults;
  std::set<std::string> checked;
};

TEST_P(ShapedArrowTest, AnArrowLiesWholeOnScreenAndOnNoOtherControl) {
  Arrive([](UserSaveData& save) {
    save.Level = 30;
    for (const int typeId : {1101, 1305, 2101, 2102, 2106, 2110}) {
      save.Role[typeId] = {.SId = fmt::format("test{}", typeId), .TypeId = typeId, .Level = 5};
    }
    SetTracks(save, {.Normal = {.Progress = 30408}, .Ace = {.Progress = 10101}});
    save.StarSkillGrades[51012] = 1;
    save.Item[421003] = {.UserId = save.Id, .TypeId = 421003, .Amount = 1};
  });
  check({"UseEquip_1", "HeroUpGrade_1", "HeroSkillUp_1", "NewJujishou_1", "NewStarSkill_1", "HeroUPStar_1",
         "StarskillUpGrade_5", "GetReward_4", "HeroEvolve_1", "OpenShop_1"});
  Tap("ui_main:btn_panel.btn_flex");
  Frames(30);
  check({"UseEquip_2", "HeroUpGrade_2", "HeroSkillUp_2", "NewJujishou_2", "NewStarSkill_2", "HeroUPStar_2",
         "StarskillUpGrade_1", "HeroEvolve_2", "GetReward_1"});

  SUMMON_CAMP_WINDOW::Open();
  Wait("ui_summon_camp:panel.set_info.check_btn_panel.check_btn_starskill");
  Frames(30);
  clear();
  // The lessons light the star-skill tab once the camp has come in, as here.
  const auto runner = New<GUIDE_STEPS::clsStepRunner>(GUIDE_STEPS::Policy{});
  const std::shared_ptr<UI_BASE::clsUIBase> camp = WINDOW_BASE::GetActivedWindow();
  for (const char* step : {"NewStarSkill_3", "StarskillUpGrade_2"}) {
    const GuideStep& row = GImport<NewbieGuideTable>().EventSpecific.At(step);
    engine::Node* tab = camp->GetChildByPath(*row.ButtonPath);
    runner->Spotlight(step, row, {.screen = camp, .widget = tab, .hole = tab->GetWorldBounds()},
                      GUIDE_STEPS::clsStepRunner::Hold::None);
    Frames(2);
    if (std::string fault = arrowFault(step); !fault.empty()) faults.push_back(fmt::format("{} {}", step, fault));
    if (std::string fault = bubbleFault(step); !fault.empty()) faults.push_back(fmt::format("{} {}", step, fault));
    checked.insert(step);
    clear();
  }
  runner->Release();
  check({"UseEquip_3", "HeroUpGrade_3", "HeroSkillUp_3", "HeroUPStar_3", "HeroEvolve_3", "NewJujishou_3"});
  WINDOW_BASE::GetActivedWindow()->Close();
  Settle();

  FEATURES::Open(ROLE_DETAIL_WINDOW::kRoleDetail, USER::GetPlayer().FindRole(1101), FEATURES::BackCb{});
  Wait("ui_hero_role:hero_panel.starlevel_panel.btn_uplevel");
  Frames(30);
  MASK_WIDGET::RemovePieces();
  check({"UseEquip_4", "UseEquip3", "UseEquip4", "UseEquip5", "UseEquip6", "UseEquip7", "HeroEvolve_8", "HeroUpGrade_5",
         "HeroUPStar_4", "UseEquip_9", "HeroSkillUp_11", "HeroSkillUp_7", "HeroUPStar_5", "HeroEvolve_5"});
  // The first slot's bubble leaves the other slots and the tabs in sight.
  expectBubbleClear("UseEquip_4", {"ui_hero_role_equip:panel.btn_equip_2", "ui_hero_role_equip:panel.btn_equip_3",
                                   "ui_hero_role_equip:panel.btn_equip_4", "ui_hero_role:hero_panel.checkbtn_skill"});
  // It waits for the skill tab, behind a layer that the lesson's step before would have taken the tap through.
  show("HeroSkillUp_5");
  WINDOW_BASE::GetActivedWindow()->GetCProto().RemoveChildByTag(GUIDE_LAYERS::HERO_ROLE_WINDOW_MASK_ID);
  Tap("ui_hero_role:hero_panel.checkbtn_skill");
  Frames(30);
  if (std::string fault = arrowFault("HeroSkillUp_5"); !fault.empty()) faults.push_back("HeroSkillUp_5 " + fault);
  if (std::string fault = bubbleFault("HeroSkillUp_5"); !fault.empty()) faults.push_back("HeroSkillUp_5 " + fault);
  checked.insert("HeroSkillUp_5");
  MASK_WIDGET::RemovePieces();
  Tap("ui_hero_role:hero_panel.checkbtn_equip");
  Tap("ui_hero_role_equip:panel.btn_equip_1");
  Wait("ui_hero_equip_info:info_panel.btn_ok");
  Frames(20);
  check({"UseEquip_5", "UseEquip2_1", "UseEquip3_1", "UseEquip4_1", "UseEquip5_1", "UseEquip6_1", "UseEquip7_1"});
  WINDOW_BASE::GetActivedWindow()->Close();
  Settle();
  WINDOW_BASE::GetActivedWindow()->Close();
  Settle();

  const auto panel = TEAM_PANEL::Create("test");
  panel->Show();
  Frames(40);
  check({"StartFB_6", "StartFB_11", "SecondBattle_5", "ThirdBattle_6", "FourthBattle_6", "ArrangeJujishou_7",
         "FifthBattle_6", "SetStarSkill_8", "StartFB_12", "ArrangeJujishou_5", "SetStarSkill_5", "ArrangeNewYiLiaoJi_6",
         "ArrangeFuwen_6", "ArrangeNewYiLiaoJi_7", "ArrangeFuwen_8"});
  Tap("fight_ui_arrange:set_bg.fighter_slider.btn_ren");
  Frames(10);
  check({"StartFB_8", "StartFB_13"});
  // The drags leave the list's buttons to dragging; the spotlights on the units come where a tap places them.
  panel->SetInfoButtonClickable(true);
  check({"ArrangeJujishou_6"});
  // The medic and the rune saint fly.
  Tap("fight_ui_arrange:set_bg.grid_panel.btn_kong");
  Frames(10);
  check({"ArrangeNewYiLiaoJi_8"});
  Tap("fight_ui_arrange:set_bg.fighter_slider.btn_hero");
  Frames(10);
  check({"ArrangeFuwen_7"});
  Tap("fight_ui_arrange:set_bg.skill_bg.sj_skill1");
  Wait("star_skill:set_bg.select_skills.selected_bg.btn_ok");
  Frames(30);
  check({"SetStarSkill_7"});
  panel->Cancel();
  Settle();

  SUMMON_CAMP_WINDOW::Open();
  Tap("ui_summon_camp:panel.set_info.check_btn_panel.check_btn_starskill");
  Frames(30);
  check({"NewStarSkill_4", "StarskillUpGrade_3"});
  WINDOW_BASE::GetActivedWindow()->Close();
  Settle();

  const auto planet = PVE_ENEMY_INFO_WINDOW::CreateByBattleId(301010, {.LeftCnt = 5, .RewardId = "normal_3_1.30101"});
  planet->Open();
  Wait("ui_fight_info_pve:panel.info_pve_panel.btn_fight");
  check({"StartFB_4", "SecondBattle_4", "ThirdBattle_5", "FourthBattle_5", "ArrangeJujishou_4", "FifthBattle_5",
         "SetStarSkill_4", "ArrangeNewYiLiaoJi_4", "ArrangeFuwen_4", "StartShiLian_6"});
  planet->Close();
  Settle();

  EnterMode(LOTTERY::LoadUI);
  Wait("ui_lottery_panel:panel.btn_gold_1");
  check({"LotteryGold_5", "LotteryMoney_3", "LotteryMoney_5"});
  LOTTERY_WINDOW::Open(
      {.LotteryUI = LOTTERY::GetInstance(), .CLotteryBtn = LOTTERY::GetInstance()->FindButton("panel.btn_gold_1")});
  Wait("ui_lottery_result:btn_close");
  check({"LotteryGold_7", "LotteryMoney_4"});
  closeWindow();
  WINDOW_BASE::Open<NEW_ROLE_WINDOW::clsNewRoleWindow>({.RoleTypeId = 2102});
  Wait("ui_hero_new_hero:panel.btn_close");
  check({"LotteryGold_9", "LotteryMoney_9", "NewJujishou_6"});
  closeWindow();

  const std::shared_ptr<ROLE::clsRole> hero = USER::GetPlayer().FindRole(1101);
  ROLE_EXP_WINDOW::Open(hero);
  Wait("ui_hero_addexp:panel.btn_close");
  check({"HeroUpGrade_6", "HeroUpGrade_9"});
  closeWindow();
  hero->SetStar(2);
  ROLE_STARLEVEL_WINDOW::CreateStarupResult(hero, 0)->Open();
  Wait("ui_hero_star_change:panel.btn_close");
  check({"HeroUPStar_7"});
  closeWindow();
  FIGHT_WIN_WINDOW::Create(3, 0, 0, 0, 1)->Open();
  Wait("ui_fight_results_win:win_panel.reward_panel.btn_close");
  check({"SecondBattle_9"});
  expectBubbleClear("SecondBattle_9", {"ui_fight_results_win:win_panel.reward_panel.btn_data",
                                       "ui_fight_results_win:win_panel.reward_panel.btn_relay"});
  closeWindow();
  ACHIEVEMENT_WINDOW::Open();
  Wait("ui_task_achievement:panel.info_panel.scrollview");
  check({"GetReward_2"});
  closeWindow();
  GAMEPLAY_OVERVIEW_WINDOW::Open();
  Wait("ui_main_directory:panel");
  check({"OpenShop_7"});
  closeWindow();
  SHOP_NORMAL::Open();
  Wait("ui_sell_list_items:");
  check({"OpenShop_4", "OpenPaiMai_6"});
  Tap("ui_sell_items_buy:");
  Wait("ui_sell_buy_tips:bg_panel.btn_ok");
  check({"OpenShop_5"});
  closeWindow();
  closeWindow();
  FEATURES::Open(FEATURES::Window{"EQUIPMENT_ENCHANT"});
  Wait("ui_enchantment_panel:panel.btn_exit");
  check({"StartEnchantment_4"});
  closeWindow();

  EnterMode(TIAN_TI::LoadUI, 120);
  check({"StartTianTi_4"});
  TIANTI_ENEMY_INFO::Create({.Rank = 3000, .Name = "对手"})->Open();
  Wait("ui_fight_info_jjc:panel.info_jjc_panel.btn_fight");
  Frames(30);
  check({"StartTianTi_5"});
  closeWindow();
  EnterMode(TRIAL::LoadUI, 30);
  check({"StartShiLian_3"});
  TRIAL::OpenDifficultyWindow({.zoneId = 1, .level = 20, .winsLeft = 3});
  Wait("ui_shilian_difficulty:panel.btn_lv_1");
  check({"StartShiLian_4"});
  closeWindow();
  EnterMode(ZODIAC::LoadUI, 30);
  check({"StartZodiac_3"});
  Tap("ui_zodiac_main_panel:map.map_star_disk.btn_1");
  Wait("ui_zodiac_star:panel.btn_fight");
  check({"StartZodiac_5"});
  EnterMode(DIPPER::LoadUI, 30);
  check({"StartBeiDou_3"});
  Tap("ui_beidou_panel:panel.btn_fight_1");
  Wait("ui_beidou_fight_info:bg_panel.btn_fight");
  check({"StartBeiDou_4"});
  closeWindow();
  EnterMode(COLONY_UI::LoadUI, 40);
  check({"StartColony_4"});
  COLONY_UI::GetColonyInstance()->MoveToPlanet(1001);
  Frames(40);
  Tap("colony_map:planets.planet_1001");
  Wait("ui_colonize_reward:btn_attack");
  check({"StartColony_5"});
  Tap("ui_colonize_reward:btn_attack");
  Wait("ui_fight_info_colony:panel.info_colony_panel.btn_fight");
  check({"StartColony_6"});

  // The chapters open on the newest; the first lies two pages back.
  UNIVERSE::EnterGameplayScene({.CutScene = true, .DoTouch = "CHAPTER_LAYER"});
  Wait("ui_paotu_pass_3:map.btn_tianlangzuo");
  Frames(30);
  check({"ArrangeFuwen_2"});
  Tap("ui_paotu_pass_3:map.btn_tianlangzuo");
  Wait("ui_paotu_tianlangzuo:galaxy_panel.btn_fight_8");
  Frames(30);
  check({"ArrangeFuwen_3"});
  Tap("ui_paotu_constellation:btn_close");
  Frames(30);
  for (int page = 0; page < 2; ++page) {
    Tap("ui_paotu_panel:btn_left");
    Frames(30);
  }
  check({"StartHeroic_2", "StartFB_2", "SecondBattle_2", "ThirdBattle_3", "FourthBattle_3", "ArrangeJujishou_2",
         "FifthBattle_3", "SetStarSkill_2", "ArrangeNewYiLiaoJi_2", "StartHeroic_8"});
  Tap("ui_paotu_pass_1:map.btn_tianyingzuo");
  Wait("ui_paotu_tianyingzuo:galaxy_panel.btn_fight_1");
  Frames(30);
  check({"StartFB_3", "SecondBattle_3", "ThirdBattle_4", "FourthBattle_4", "ArrangeJujishou_3", "FifthBattle_4",
         "SetStarSkill_3", "ArrangeNewYiLiaoJi_3"});
  EXPECT_THAT(faults, testing::IsEmpty());
  // Every spotlight and drag of the table, but the first battle's and the sniper's recruiting, which their own tests
  // walk.
  std::vector<std::string> unchecked;
  for (const auto& [step, row] : GImport<NewbieGuideTable>().EventSpecific) {
    const bool shown = row.OperationType == GuideOperation::OPERATION_TYPE_BUTTON_LIGHT ||
                       row.OperationType == GuideOperation::OPERATION_TYPE_EMBATTLE_SLIDE;
    if (shown && !step.starts_with("FirstBattle") && step != "NewJujishou_4" && !checked.contains(step)) {
      unchecked.push_back(step);
    }
  }
  EXPECT_THAT(unchecked, testing::IsEmpty());
}

// The sniper's lessons as the player meets them: the sniper still to recruit, and so first of the camp's units, and
// then the captain and the gunners standing on the grid beside the list.
TEST_P(ShapedArrowTest, TheSnipersArrowsLieOnNoOtherCard) {
  Arrive([](UserSaveData& save) {
    save.Level = 5;
    for (const int typeId : {1101, 2101, 2106}) {
      save.Role[typeId] = {.SId = fmt::format("test{}", typeId), .TypeId = typeId, .Level = 5};
    }
    const auto [fragment, needed] = *GImport<RoleTable>().Role.At(2102).SummonRequirement.item.begin();
    save.Item[fragment] = {.UserId = save.Id, .TypeId = fragment, .Amount = needed};
  });
  SUMMON_CAMP_WINDOW::Open();
  Tap("ui_summon_camp:panel.set_info.check_btn_panel.check_btn_role");
  Frames(30);
  check({"NewJujishou_4"});
  closeWindow();
  USER::GetPlayer().AddRole({.SId = "test2102", .TypeId = 2102, .Level = 5});
  const auto panel = TEAM_PANEL::Create("test");
  panel->Show();
  Frames(40);
  Tap("fight_ui_arrange:set_bg.fighter_slider.slider_bg.btn_1101");
  Tap("fight_ui_arrange:set_bg.fighter_slider.btn_ren");
  Frames(10);
  for (int gunner = 0; gunner < 2; ++gunner) Tap("fight_ui_arrange:set_bg.fighter_slider.slider_bg.btn_2101");
  Frames(10);
  check({"ArrangeJujishou_6"});
  panel->Cancel();
  Settle();
  EXPECT_THAT(faults, testing::IsEmpty());
}

// The star map's steps, each shown on the map as the main scene stands: the swipe's arrow and the arrow over the planet
// that the guide spins to the front, and the bubble beside them.
TEST_P(ShapedArrowTest, TheStarMapsArrowsLieWholeOnScreenAndOnNoOtherControl) {
  Arrive([](UserSaveData& save) { save.Level = 30; });
  int shown = 0;
  for (const auto& [step, row] : GImport<NewbieGuideTable>().EventSpecific) {
    if (row.OperationType != GuideOperation::OPERATION_TYPE_MAIN_PANEL_SLIDE) continue;
    // A planet's step comes after the swipe to its nebula, from the corner that the swipe guide clears of the HUD.
    MAIN_PANEL::SetMainPanelTouchEnabled(false);
    for (int turn = 0; row.PlanetID && !UNIVERSE_GUIDE::GetStarMap()->FindPlanet(*row.PlanetID) && turn < 5; ++turn) {
      const double w = CONST::VISIBLE_WIDTH(), h = CONST::VISIBLE_HEIGHT();
      engine::Input& input = GetDirector().GetInput();
      input.TouchBegan({0.95 * w, 0.05 * h});
      for (int move = 1; move <= 10; ++move) {
        Frames(1);
        input.TouchMoved({(0.95 - 0.05 * move) * w, 0.05 * h});
      }
      input.TouchEnded({0.45 * w, 0.05 * h});
      Frames(30);
    }
    MAIN_PANEL::SetMainPanelTouchEnabled(true);
    show(step);
    Frames(300);
    const std::shared_ptr<UNIVERSE_GUIDE::clsUniverseGuide> guide = UNIVERSE_GUIDE::GetRunning();
    const engine::Node* arrow = guide ? guide->GetArrow() : nullptr;
    if (!arrow) {
      faults.push_back(step + " no arrow");
    } else if (std::string fault = figureFault(*arrow, guide->GetLitPoint()); !fault.empty()) {
      faults.push_back(fmt::format("{} {}", step, fault));
    }
    // Its bubble stands whole on screen, and hides no feature's name.
    if (const engine::Node* bubble = guide ? guide->GetBubble() : nullptr; bubble && bubble->IsShown()) {
      const engine::Rect over = bubble->GetWorldBounds();
      if (over.x < -1 || over.y < -1 || over.Right() > CONST::VISIBLE_WIDTH() + 1 ||
          over.Top() > CONST::VISIBLE_HEIGHT() + 1) {
        faults.push_back(fmt::format("{} bubble off screen at {},{}", step, over.x, over.y));
      }
      for (const engine::Rect& plate : UNIVERSE_GUIDE::GetStarMap()->GetPlateBounds()) {
        if (over.x < plate.Right() && plate.x < over.Right() && over.y < plate.Top() && plate.y < over.Top()) {
          faults.push_back(fmt::format("{} bubble on the plate at {},{}", step, plate.x, plate.y));
        }
      }
    }
    ++shown;
    UNIVERSE_GUIDE::StopRunning();
    clear();
    Frames(5);
  }
  EXPECT_GT(shown, 20);
  EXPECT_THAT(faults, testing::IsEmpty());
}

// The first battle's skill buttons, lit in turn as the battle goes.
TEST_P(ShapedArrowTest, TheFirstBattlesArrowsLieWholeOnScreenAndOnNoOtherControl) {
  LogIn([](UserSaveData& save) { save.CurrentNewbieEvent = "FirstBattle"; });
  AdvanceClock(1);
  bool ended = false;
  HOOK::AddHook(HOOK::HookType::ExitBattle, "test", [&] { ended = true; });
  NEWBIE::UserFirstBattle();
  std::vector<std::string> lit;
  WaitUntil(
      [&] {
        if (IsShown("ui_newbie_talk:talk_panel")) {
          Tap("640,300");
        } else if (const engine::Node* press = piece(MASK_WIDGET::ARMATURE_PRESS_TAG);
                   press && IsShown("ui_newbie_prompt:prompt_panel")) {
          const std::string step = NEWBIE::GetCurrentStep();
          if (std::string fault = arrowFault(step); !fault.empty()) faults.push_back(step + " " + fault);
          if (std::string fault = bubbleFault(step); !fault.empty()) faults.push_back(step + " " + fault);
          lit.push_back(step);
          Tap(fmt::format("{},{}", press->GetPosition().x, press->GetPosition().y));
        }
        return ended;
      },
      "the end of the first battle");
  EXPECT_THAT(lit, testing::ElementsAre("FirstBattle_5", "FirstBattle_8", "FirstBattle_10", "FirstBattle_13"));
  EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapedArrowTest, testing::Values("1280x720", "1024x768", "1440x720"));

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
};

// The planet's guide keeps every touch but the planet's; a window that opens over the map meanwhile (the online
// rewards, through their button over the top of the ladder's planet) must still take the touch that closes it.
TEST_F(StarMapGuideTest, AGuideOnThePlanetStandsAsideWhileSomethingCoversTheMap) {
  Arrive([](UserSaveData& save) { save.Level = 13; });
  StandInFor("TIAN_TI");
  Overhear({GUIDE_STEP::SetStarSkill_1});
  LEVEL_GUIDE::eventProgressDisplay("StartTianTi_2");
  constexpr char kChat[] = "ui_main:chat_panel.btn_open";
  // The planet spins to the front behind a block of its own, and then only it takes touches.
  WaitUntil([&] { return !touchReaches(kChat); }, "the planet in front");

  ONLINE_REWARD_WINDOW::Open();
  Frames(2);
  Tap("640,30");  // Beside it, which closes it.
  WaitGone("ui_main_online_rewards:");
  WaitUntil([&] { return !touchReaches(kChat); }, "the guide to keep the touches again");

  Tap("universe:root.nebular_1.planet_6");
  EXPECT_THAT(TakeHeard(), testing::ElementsAre("SetStarSkill_1"));
}

// A star-map guide whose step is left, or which another engine's replaces, takes its pieces off the map with it.
TEST_F(StarMapGuideTest, OneGuideAtATimeKeepsTheMap) {
  Arrive([](UserSaveData& save) { save.Level = 13; });
  StandInFor("CHAPTER_LAYER");
  Overhear({GUIDE_STEP::SetStarSkill_1});
  const auto guided = [] { return keptByGuide({48, 48}); };  // Over the chat's button.
  LEVEL_GUIDE::eventProgressDisplay("StartTianTi_2");
  WaitUntil(guided, "the ladder's planet in front");
  OPTIONAL_GUIDE::eventProgressDisplay("FourthBattle_2");
  Tap("universe:root.nebular_1.planet_1");
  EXPECT_THAT(TakeHeard(), testing::ElementsAre("SetStarSkill_1"));
  WaitUntil([&] { return !guided(); }, "the map free");
  LeaveMode();

  OPTIONAL_GUIDE::eventProgressDisplay("FourthBattle_2");
  WaitUntil(guided, "the first planet in front");
  OPTIONAL_GUIDE::eventProgressDisplay("HeroUpGrade_1");  // The menu's button, which the planet's guide switched off.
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
  Tap("ui_chat_panel:panel.btn_close");
  WaitGone("ui_chat_panel:");
  constexpr char kChat[] = "ui_main:chat_panel.btn_open";
  WaitUntil([&] { return !touchReaches(kChat); }, "the guide to keep the touches again");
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
    engine::Input& input = GetDirector().GetInput();
    input.TouchBegan(*from);
    for (int move = 1; move <= 10; ++move) {
      Frames(1);
      input.TouchMoved(*from + (to - *from) * (move / 10.0));
    }
    input.TouchEnded(to);
    Frames(30);
    ASSERT_EQ(front(), nebula) << "a stroke from " << from->x << "," << from->y << " to " << to.x << "," << to.y;
  }
}

// The guide takes any swipe that turns the map: one from the other corner, the longer way round, comes to the nebula
// too. A swipe across the middle turns nothing, with the guide or without it.
TEST_P(ShapedStarMapGuideTest, AnySwipeThatTurnsTheMapGoesOnToIt) {
  Arrive();
  const double w = GetDirector().GetVisibleSize().width, h = GetDirector().GetVisibleSize().height;
  const auto swipe = [&](engine::Vec2 from, engine::Vec2 to) {
    engine::Input& input = GetDirector().GetInput();
    input.TouchBegan(from);
    for (int move = 1; move <= 10; ++move) {
      Frames(1);
      input.TouchMoved(from + (to - from) * (move / 10.0));
    }
    input.TouchEnded(to);
    Frames(30);
  };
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
  EXPECT_FALSE(overlaps(over, drawn)) << "the planet at " << drawn.x << "," << drawn.y << " " << drawn.width << "x"
                                      << drawn.height << ", the bubble at " << over.x << "," << over.y;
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
  LEVEL_GUIDE::eventProgressDisplay("StartTianTi_2");
  WaitUntil([&] { return !touchReaches("ui_main:chat_panel.btn_open"); }, "the planet in front");
  LEVEL_GUIDE::eventProgressDisplay("LotteryGold_2");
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
  LEVEL_GUIDE::eventProgressDisplay("StartTianTi_2");
  WaitUntil([&] { return !touchReaches("ui_main:chat_panel.btn_open"); }, "the planet in front");
  OPTIONAL_GUIDE::eventProgressDisplay("HeroUpGrade");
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
  Tap("universe:root.nebular_1.planet_1");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapedStarMapGuideTest,
                         testing::Values("1280x960", "1280x720", "1280x640", "1080x720"));

}  // namespace
}  // namespace tormelix
