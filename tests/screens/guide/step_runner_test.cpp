// The spotlight, its bubble and its arrow, as every engine of the guide shows them, and how a step finds its target.
#include <cmath>
#include <ranges>

#include "drive/draw_log.h"
#include "engine/widgets/label.h"
#include "screens/guide/guide_test.h"

namespace tormelix {
namespace {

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
    EXPECT_FALSE(bubble.Overlaps(c.hole)) << "hole at " << c.hole.x;
    if (const engine::Node* arrow = MASK_WIDGET::GuideCanvas().FindChildByTag(MASK_WIDGET::ARMATURE_ARROW_TAG)) {
      const engine::Rect box =
          arrow->FindAttached<std::shared_ptr<ARMATURE::clsArmature>>()->get()->GetSkeleton().GetBox();
      EXPECT_FALSE(bubble.Overlaps(arrow->GetTransformToWorld().Bounds(box))) << "hole at " << c.hole.x;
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

// A spotlight put up while its scene fades in, when no control takes a touch yet, shows its arrow only once the screen
// is in, placed then off the control above the lit one, where its side would first have put it.
TEST_F(GuideTest, AnArrowPutUpWhileItsSceneComesInShowsOnlyOffTheOtherControls) {
  LogIn();
  const auto scene = New<SCENE::clsScene>();
  SCENE::PushScene(*scene, 0.5);
  const engine::Rect hole{300, 300, 100, 60};
  for (const auto& [name, box] : {std::pair{"lit", hole}, std::pair{"above", engine::Rect{300, 360, 100, 200}}}) {
    auto control = GetDirector().Make<engine::Button>();
    control->SetName(name);
    control->SetSize({box.width, box.height});
    control->SetAnchor({0, 0});
    control->SetPosition(box.x, box.y);
    control->SetTouchable(true);
    scene->Canvas(SCENE::CANVAS_UI).AddChild(control);
  }
  const auto mask = MASK_WIDGET::Create({.ParentSize = {1280, 720}, .Hole = hole});
  mask->SetArrowDirection(1);
  mask->SetTipText("点击这里");
  mask->DoClipping();
  const engine::Node* arrow = MASK_WIDGET::GuideCanvas().FindChildByTag(MASK_WIDGET::ARMATURE_ARROW_TAG);
  ASSERT_NE(arrow, nullptr);
  while (GetDirector().GetStage().IsInTransition()) {
    EXPECT_FALSE(arrow->IsVisible());
    Frames(1);
  }
  EXPECT_TRUE(arrow->IsVisible());
  EXPECT_EQ(drive::GuideFigureFault(*arrow, hole.Center()), "");
  const engine::Rect figure = arrow->GetTransformToWorld().Bounds(
      arrow->FindAttached<std::shared_ptr<ARMATURE::clsArmature>>()->get()->GetSkeleton().GetBox());
  EXPECT_FALSE(
      MASK_WIDGET::GuideCanvas().FindChildByTag(MASK_WIDGET::NEWBIE_PROMPT_TAG)->GetWorldBounds().Overlaps(figure));
  MASK_WIDGET::RemovePieces();
  SCENE::PopScene();
}

// The tap ring is centred on the control and swells out around its label, never across it: at every frame of its
// play, each of its pictures, a ring with a stroke 5 wide on a radius of 52 in a square of 120, leaves the label's box
// whole inside its hollow. The labels are those that the guide's lit buttons, tabs and fight buttons wear, at the sizes
// that their screens give them.
TEST_F(GuideTest, TheTapRingLeavesTheLabelOfItsButtonReadable) {
  LogIn();
  engine::Widget& target = button();
  target.SetSize({180, 70});
  struct Worn {
    const char* words;
    double size;
  };
  for (const auto [words, size] :
       {Worn{"关闭", 24}, Worn{"兵种", 24}, Worn{"技能", 24}, Worn{"精英", 24}, Worn{"蜕变", 24}, Worn{"出 击", 24},
        Worn{"星球技能", 24}, Worn{"选择兵种", 24}, Worn{"确定", 26}, Worn{"继续", 26}, Worn{"确 定", 26},
        Worn{"购买", 26}, Worn{"挑战", 26}, Worn{"进 攻", 26}, Worn{"出 击", 32}, Worn{"挑 战", 32}, Worn{"出 战", 32},
        Worn{"进 攻", 32}}) {
    const auto label = GetDirector().Make<engine::Label>(words, size);
    label->SetPosition(90, 35);
    target.AddChild(label);
    const auto mask = MASK_WIDGET::Create({.ParentSize = {1280, 720}, .Hole = target.GetWorldBounds()});
    mask->DoClipping();
    const engine::Node* press = MASK_WIDGET::GuideCanvas().FindChildByTag(MASK_WIDGET::ARMATURE_PRESS_TAG);
    const ARMATURE::clsArmature& effect = **press->FindAttached<std::shared_ptr<ARMATURE::clsArmature>>();
    engine::Skeleton& ring = effect.GetSkeleton();
    const double frames = effect.GetCurrentAnimationDuration();
    for (double frame = 0; frame <= frames; ++frame) {
      ring.GoToFrame(frame);
      DrawLog log;
      log.DrawTree(*label);
      log.DrawTree(*press);
      ASSERT_TRUE(log.GetDrawn().front().isText);
      const engine::Rect text = log.GetDrawn().front().box;
      for (const DrawLog::Drawn& drawn : log.GetDrawn() | std::views::drop(1)) {
        const engine::Vec2 centre = drawn.box.Center();
        const double hollow = drawn.box.width / 2 * (52 - 2.5) / 60;
        const double reach = std::hypot(std::max(centre.x - text.x, text.Right() - centre.x),
                                        std::max(centre.y - text.y, text.Top() - centre.y));
        EXPECT_LT(reach, hollow) << words << " at " << size << ", frame " << frame;
      }
    }
    MASK_WIDGET::RemovePieces();
    target.RemoveChild(*label);
  }
}

// A bubble keeps clear of more than its hole: of what its step and the next one speak of. The lottery's first card
// leaves the second in sight, whose draw comes next, and the free draws left, and the second the showcase beside it;
// the planet window's loot and enemies stay in sight over its fight button; the camp's star-skill card leaves the tech
// points in sight.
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
    for (const std::string_view target : targets) EXPECT_FALSE(bubble.Overlaps(BoundsOf(target))) << target;
    MASK_WIDGET::RemovePieces();
  };
  EnterMode(LOTTERY::LoadUI);
  Wait("ui_lottery_panel:panel.btn_gold_1");
  NEWBIE::eventProgressDisplay(GUIDE_STEP::LotteryGold_5);
  inSight({"ui_lottery_panel:panel.btn_gold_1", "ui_lottery_panel:panel.btn_money_1"});
  // The free draws left today, of which the line speaks, stay in sight even where the bubble would go: the counter
  // moved there.
  NEWBIE::eventProgressDisplay(GUIDE_STEP::LotteryGold_5);
  Wait("ui_newbie_prompt:prompt_panel");
  Frames(30);
  const engine::Rect sent = BoundsOf("ui_newbie_prompt:prompt_panel");
  MASK_WIDGET::RemovePieces();
  engine::Node& counter = *drive::Target("ui_lottery_panel:free_panel").Find(GetDirector());
  const engine::Node& screen = *counter.GetParent();
  counter.SetPosition(counter.GetPosition() + screen.ToLocal(sent.Center()) -
                      screen.ToLocal(counter.GetWorldBounds().Center()));
  ASSERT_TRUE(sent.Overlaps(BoundsOf("ui_lottery_panel:free_panel")));
  NEWBIE::eventProgressDisplay(GUIDE_STEP::LotteryGold_5);
  inSight({"ui_lottery_panel:panel.btn_gold_1", "ui_lottery_panel:free_panel"});
  NEWBIE::eventProgressDisplay(GUIDE_STEP::LotteryMoney_3);
  inSight({"ui_lottery_panel:panel.btn_money_1", "ui_lottery_panel:panel.btn_npc"});

  const auto planet = PVE_ENEMY_INFO_WINDOW::CreateByBattleId(301010, {.LeftCnt = 5, .RewardId = "normal_3_1.30101"});
  planet->Open();
  Wait("ui_fight_info_pve:panel.info_pve_panel.btn_fight");
  OPTIONAL_GUIDE::eventProgressDisplay(GUIDE_STEP::FourthBattle_5);
  inSight({"ui_fight_info_pve:panel.info_pve_panel.btn_fight",
           "ui_fight_reward_items:", "ui_fight_info_pve:panel.info_pve_panel.reward_heading",
           "ui_fight_info_pve:panel.floors", "ui_fight_info_pve:panel.info_pve_panel.desc"});
  planet->Close();

  SUMMON_CAMP_WINDOW::Open();
  Tap("ui_summon_camp:panel.set_info.check_btn_panel.check_btn_starskill");
  Frames(30);
  OPTIONAL_GUIDE::eventProgressDisplay(GUIDE_STEP::NewStarSkill_4);
  inSight({"ui_summon_camp:panel.set_info.techpoint_panel"});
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

// The difficulty window fires its step as it begins to pop in: the spotlight follows the button as it grows, and stands
// aside while the button is hidden, until the button comes back, in that window or in the next.
TEST_F(GuideTest, ASpotlightFollowsItsControlAndStandsAsideWhileItIsHidden) {
  LogIn([](UserSaveData& save) { save.Level = 20; });
  TRIAL::OpenDifficultyWindow({.zoneId = 1, .level = 20, .winsLeft = 3});
  LEVEL_GUIDE::eventProgressDisplay(GUIDE_STEP::StartShiLian_4);
  Frames(30);
  const engine::Node& press = *MASK_WIDGET::GuideCanvas().FindChildByTag(MASK_WIDGET::ARMATURE_PRESS_TAG);
  const auto lit = [&press] {
    return press.IsVisible() &&
           litAt(WINDOW_BASE::GetActivedWindow()->GetChildByPath("panel.btn_lv_1")->GetWorldBounds());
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
  NEWBIE::eventProgressDisplay(GUIDE_STEP::LotteryGold_9);
  EXPECT_TRUE(HOOK::HasStepHook(GUIDE_STEP::LotteryGold_7, "UniqLotteryGold_7Key"));
  Frames(240);
  EXPECT_FALSE(hasOverlay());
  EXPECT_FALSE(HOOK::HasStepHook(GUIDE_STEP::LotteryGold_7, "UniqLotteryGold_7Key"));

  COMMON_REWARD_WINDOW::Open({.ExpAmount = 10});
  Wait("ui_common_reward_msg:panel.layout.btn_ok");
  drive::Target("ui_common_reward_msg:panel.layout.btn_ok").Find(GetDirector())->SetName("gone");
  // The lesson's last step: shown, it would have put the lesson aside on the player.
  USER::GetPlayer().SetOptionalGuideEventName("GetReward");
  OPTIONAL_GUIDE::eventProgressDisplay(GUIDE_STEP::GetReward_3);
  EXPECT_FALSE(hasOverlay());
  EXPECT_EQ(USER::GetPlayer().GetOptionalGuideEventName(), "GetReward");
}

}  // namespace
}  // namespace tormelix
