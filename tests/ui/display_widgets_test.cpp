/*
 * Drives the small display widgets through real frames and touches, and checks the text, size,
 * position or visibility that results. Widgets go on the HUD canvas of the empty scene that UiTest
 * starts, and touches enter through the director's input. Since timed changes advance only with
 * Frames or Seconds, a test steps past the moment it checks. Expected numbers come from the sizes
 * and points given in each test.
 */
#include "base/disk.h"
#include "engine/sprite.h"
#include "engine/widgets/label.h"
#include "support/ui_test.h"
#include "ui/widget/assess_star.h"
#include "ui/widget/auto_scroll_bg.h"
#include "ui/widget/checkbox_group.h"
#include "ui/widget/countdown.h"
#include "ui/widget/dialog.h"
#include "ui/widget/loading_bar.h"
#include "ui/widget/manual_btn.h"
#include "ui/widget/property_info.h"
#include "ui/widget/rank_info.h"
#include "ui/widget/ui_line.h"

namespace tormelix {
namespace {

using engine::Vec2;

class DisplayWidgetsTest : public UiTest {
 protected:
  // Bound once, after UiTest's constructor has set the scene running. A test that calls StartUi
  // again would still hold the canvas of the earlier scene.
  engine::Node& canvas = SCENE::GetRunningScene()->Canvas(SCENE::CANVAS_UI);
  engine::Input& input = GetDirector().GetInput();
};

TEST_F(DisplayWidgetsTest, ACountDownFollowsItsTagAndEndsOnce) {
  auto& label = AddWidget<engine::Label>({});
  std::string calls;
  const auto count = COUNTDOWN::Create(label, {.onTick = [&] { calls += 't'; }, .onEnd = [&] { calls += 'e'; }});
  count->Start(3725);
  Frames(1);
  // 3725 seconds are 1:02:05; one frame takes off a fraction of a second, and the label rounds
  // down.
  EXPECT_EQ(label.GetText(), "1:02:04");

  calls.clear();
  count->Start(1.5);
  // The count hangs on its timer tag: three seconds under the pause use up none of the 1.5. After
  // the resume it ticks twice and ends once, and the spare time adds no further call.
  TIMER::PauseTag(TIMER::COUNT_DOWN_TAG);
  Seconds(3);
  EXPECT_EQ(calls, "");
  TIMER::ResumeTag(TIMER::COUNT_DOWN_TAG);
  Seconds(3);
  EXPECT_EQ(calls, "tte");
  EXPECT_EQ(label.GetText(), "0:00:00");
}

TEST_F(DisplayWidgetsTest, ABarFillsToExactlyItsTarget) {
  auto& node = AddWidget<engine::ProgressBar>({});
  auto& label = AddWidget<engine::Label>({});
  const auto bar = LOADINGBAR::Create(&node, &label);
  bar->UpdateProgress(5);
  // No divider is set yet, so the bar stays empty instead of dividing by zero, while the label
  // still shows the raw value.
  EXPECT_EQ(node.GetPercent(), 0);
  EXPECT_EQ(label.GetText(), "5/0");

  bar->SetDivider(200);
  bar->Play(0.5, 200, 0);
  Frames(15);
  EXPECT_NEAR(node.GetPercent(), 50, 1e-6);
  // Half a second is 30 frames, and the bar stood at half after 15, so these 16 go one frame past
  // the end and must not overshoot.
  Frames(16);
  EXPECT_EQ(label.GetText(), "200/200");
  bar->Play(0, 50);
  Frames(1);
  EXPECT_EQ(node.GetPercent(), 25);
}

TEST_F(DisplayWidgetsTest, SmallPlates) {
  const auto change = [](double value, int precision, bool percent) {
    const auto row = PROPERTY_INFO::CreatePropertyInfo("攻击", 10, value, {}, precision, percent);
    return row->Child("info_panel.new_value").IsVisible() ? row->GetLabelText("info_panel.new_value") : "hidden";
  };
  EXPECT_EQ(change(-3.5, 1, true), "-3.5%");
  // Sign and visibility follow the value before rounding: 0.2 shows as "+0", while a true 0 hides
  // the label.
  EXPECT_EQ(change(0.2, 0, false), "+0");
  EXPECT_EQ(change(0, 0, false), "hidden");

  const auto score = ASSESS_STAR::CreateStarScore(4, canvas);
  EXPECT_TRUE(score->ResetScore(6));
  // A score can only rise: the same 6 and the lower 5 are both refused, and the text stays at 6.
  EXPECT_FALSE(score->ResetScore(6) || score->ResetScore(5));
  EXPECT_EQ(score->GetLabelText("bg_panel.text_number"), "6");

  const engine::Rect line = UI_LINE::LineTo(canvas, {10, 0}, {10, 100})->GetBounds();
  EXPECT_NEAR(line.Top(), 100, 1e-6);
  EXPECT_NEAR(line.width, 4, 1e-6);
}

TEST_F(DisplayWidgetsTest, AButtonClicksForASteadyTouchOnceAFrame) {
  const auto button = New<MANUAL_BTN::clsButton>({.parent = &canvas, .width = 200, .height = 200});
  button->SetPosition({300, 300});
  button->SetScale(0.5);
  int clicks = 0;
  button->SetOnClickCb([&](MANUAL_BTN::clsButton&, Vec2) { ++clicks; });
  // At half scale the button covers 250 to 350 on both axes, edge included. A move of 10 still
  // clicks, while 10.1 loses the click even if the finger comes back. Leaving the button, as from
  // 348 to 352, also loses it, and a touch that began outside cannot gain one by sliding in.
  const struct {
    Vec2 from, via, to;
    int clicks;
  } cases[] = {{{300, 300}, {310, 300}, {310, 300}, 1},
               {{300, 300}, {310.1, 300}, {300, 300}, 0},
               {{350, 350}, {350, 350}, {350, 350}, 1},
               {{348, 300}, {352, 300}, {352, 300}, 0},
               {{352, 300}, {348, 300}, {348, 300}, 0}};
  for (const auto& touch : cases) {
    clicks = 0;
    input.TouchBegan(touch.from);
    input.TouchMoved(touch.via);
    input.TouchEnded(touch.to);
    EXPECT_EQ(clicks, touch.clicks) << touch.via.x;
    EXPECT_EQ(button->GetStatus(), MANUAL_BTN::STATUS_MAP::UNTOUCH);
    // A button clicks at most once a frame, so without this step one case would use up the next
    // one's click. The two taps below share a frame and count as one.
    Frames(1);
  }
  TapAt({300, 300});
  TapAt({300, 300});
  Frames(1);
  button->setTouchEnabled(false);
  TapAt({300, 300});
  EXPECT_EQ(clicks, 1);
}

TEST_F(DisplayWidgetsTest, ButtonsTakeTheSizeAndTintOfTheirLook) {
  const auto figure = New<MANUAL_BTN::clsArmatureButton>({.ArmatureName = "loading", .animateName = "play1"});
  const double width = figure->GetWidth();
  figure->setArmatureByName("loading", 0, 0.5);
  EXPECT_GT(width, 0);
  EXPECT_EQ(figure->GetWidth(), width / 2);
  figure->Release();

  const auto picture =
      New<MANUAL_BTN::clsSpriteFrameButton>({.parent = &canvas, .spriteFrameName = "ui/common/star_on"});
  input.TouchBegan({30, 30});
  EXPECT_EQ(picture->getSpriteNode().GetColor().r, 150);
  input.TouchCancelled();
  EXPECT_EQ(picture->getSpriteNode().GetColor().r, 255);
  EXPECT_THROW(New<MANUAL_BTN::clsSpriteFrameButton>({.spriteFrameName = ""}), Error);
}

TEST_F(DisplayWidgetsTest, APictureButtonIsAsLargeAsThePictureOfItsStatus) {
  using enum MANUAL_BTN::STATUS_MAP;
  const auto button = New<MANUAL_BTN::clsSpriteButton>(
      {.parent = &canvas, .ImgPath = {{UNTOUCH, "ui/common/star_on.png"}, {TOUCHED, "ui/item/pj_1.png"}}});
  std::vector<double> widths{button->GetWidth()};
  input.TouchBegan({10, 10});
  widths.push_back(button->GetWidth());
  // Switching touch off in the middle of a touch brings back the resting picture, and with it the
  // width of 64.
  button->setTouchEnabled(false);
  widths.push_back(button->GetWidth());
  EXPECT_EQ(widths, (std::vector<double>{64, 96, 64}));
}

TEST_F(DisplayWidgetsTest, OnlyThePlayersOwnRankingRowStandsOut) {
  // The plain background starts visible and the own one hidden, so the player's row must swap both
  // and any other row must leave both alone.
  ASSERT_TRUE(WriteFile(home.Path() + "/row.json", R"({"panel": "", "children": [
      {"panel": "bg_panel", "children": [{"panel": "bg"}, {"panel": "bg_own", "hidden": true}]}]})"));
  GetDirector().GetResources().SetSearchPaths({home.Path(), "res"});
  for (const bool isOwn : {true, false}) {
    const auto row = RANK_INFO::Create("row.json", {}, isOwn);
    EXPECT_EQ(row->Child("bg_panel.bg_own").IsVisible(), isOwn);
    EXPECT_NE(row->Child("bg_panel.bg").IsVisible(), isOwn);
  }
}

TEST_F(DisplayWidgetsTest, ABubbleStaysOnScreenAndGoesWithTheFirstMove) {
  // Below a point with no room above it, nor room clear of the screen's top bar; above one that has.
  for (const auto& [fromTop, hangs] : {std::pair{20, true}, {150, true}, {300, false}}) {
    // The bubble is 100 high. At 150 from the top it would reach to within 50 of the edge, inside
    // the bar's 76, so it hangs below; at 300 there is room above.
    const auto bubble =
        DIALOG::OpenDialog(canvas, {600, CONST::VISIBLE_HEIGHT() - fromTop}, GetDirector().Make(), 200, 100);
    Seconds(0.3);
    const engine::Rect frame = bubble->GetCProto().Get("frame").GetWorldBounds();
    EXPECT_EQ(frame.Top() < bubble->GetPosition().y, hangs) << fromTop;
    // The point at 20 lies inside the bar itself, so that case is not held to the limit.
    EXPECT_TRUE(fromTop < 76 || frame.Top() <= CONST::VISIBLE_HEIGHT() - 76) << fromTop;
    EXPECT_EQ(bubble->GetCProto().Get("arrow").GetRotation(), hangs ? 180 : 0) << fromTop;
    bubble->Release();
  }

  const auto bubble = DIALOG::OpenDialog(canvas, {20, CONST::VISIBLE_HEIGHT() - 20}, GetDirector().Make(), 200, 100);
  Seconds(0.3);
  // Centred on x = 20, a frame 200 wide would start at -80, so it is pushed in to the screen's
  // edge.
  EXPECT_NEAR(bubble->GetCProto().Get("frame").GetWorldBounds().x, 0, 1e-6);

  input.TouchBegan({500, 100});
  Seconds(1);
  // Holding still for a second has not closed the bubble. The first move starts the closing, which
  // later moves do not restart: it is still there after 11 frames and gone after 13.
  for (int frames = 0; frames < 13; ++frames) {
    EXPECT_TRUE(frames > 11 || !bubble->IsReleased());
    input.TouchMoved({501.0 + frames, 100});
    Frames(1);
  }
  EXPECT_TRUE(bubble->IsReleased());
  EXPECT_TRUE(canvas.GetChildren().empty());
}

// With what it should leave whole above and below a thing, the bubble stands beside it, on the side that leaves the
// thing's own name whole even where the other side would cover less of the rest.
TEST_F(DisplayWidgetsTest, ABubbleWithNoRoomAboveOrBelowStandsBesideTheThingClearOfItsName) {
  const engine::Vec2 point = engine::Rect::Of(GetDirector().GetVisibleSize()).Center();
  // Both strips begin 40 from the point, so a frame standing 30 above or below it would run over
  // one of them. The name covers 30 to 150 on the right, where the bubble stands when no name is
  // given; with the name it moves to the left and the arrow turns from 90 to 270.
  const engine::Rect above{point.x - 150, point.y + 40, 300, 60}, below{point.x - 150, point.y - 100, 300, 60};
  const engine::Rect name{point.x + 30, point.y - 30, 120, 30}, far{point.x - 400, point.y - 20, 40, 40};
  for (const auto& [own, rotation] : {std::pair{std::vector<engine::Rect>{}, 90}, {std::vector{name}, 270}}) {
    const auto content = GetDirector().Make();
    content->SetSize({200, 100});
    const auto bubble = DIALOG::OpenDialogBeside(
        canvas, point, {.above = 30, .below = 30, .side = 30, .keep = {above, below, far}, .own = own}, content);
    Seconds(0.3);
    const engine::Rect frame = bubble->GetCProto().Get("frame").GetWorldBounds();
    EXPECT_EQ(bubble->GetCProto().Get("arrow").GetRotation(), rotation);
    EXPECT_TRUE(frame.Right() <= name.x || frame.x >= name.Right() || own.empty());
    bubble->Release();
  }
}

// A name that can stand in either of two places counts as covered only where the bubble covers both: above the thing
// the bubble leaves it whole by its other place, and where that is taken too, the bubble goes below. The frame that
// the placing answers is where the bubble opens.
TEST_F(DisplayWidgetsTest, ABubbleLeavesOneOfEachThingsPlacesWhole) {
  const engine::Vec2 point = engine::Rect::Of(GetDirector().GetVisibleSize()).Center();
  const engine::Rect over{point.x - 60, point.y + 60, 120, 30}, aside{point.x + 300, point.y - 15, 120, 30};
  // The first thing keeps a free place 300 to the right, so the bubble may cover the one overhead.
  // The second has the same place twice, so only going below leaves it whole. Either way nothing
  // counts as covered.
  for (const auto& [stands, above] : {std::pair{std::vector{over, aside}, true}, {std::vector{over, over}, false}}) {
    const DIALOG::Beside beside{.above = 30, .below = 30, .side = 30, .keepOneOf = {stands}};
    const DIALOG::FrameBeside placed = DIALOG::PlaceFrameBeside(canvas, point, beside, {200, 100});
    EXPECT_EQ(placed.cover, 0.0);
    const auto content = GetDirector().Make();
    content->SetSize({200, 100});
    const auto bubble = DIALOG::OpenDialogBeside(canvas, point, beside, content);
    Seconds(0.3);
    const engine::Rect frame = bubble->GetCProto().Get("frame").GetWorldBounds();
    EXPECT_EQ(frame.y > point.y, above);
    EXPECT_NEAR(frame.x, placed.frame.x, 1e-6);
    EXPECT_NEAR(frame.y, placed.frame.y, 1e-6);
    bubble->Release();
  }
}

TEST_F(DisplayWidgetsTest, ABackgroundWrapsAndDriftsOnlyOnStage) {
  const auto sky = AUTO_SCROLL_BG::Create("ui/common/star_on.png");  // 64 square.
  // Positions from -64 to 0 stay as they are, both ends included; others move by whole tiles, so
  // 200 becomes 200 - 4 * 64 = -56.
  for (const auto& [x, wrapped] : {std::pair{-64.5, -0.5}, {-128, -64}, {-64, -64}, {0, 0}, {1, -63}, {200, -56}}) {
    sky->SetMoveNodePosition({x, 0});
    EXPECT_EQ(sky->GetMoveNodePosition().x, wrapped) << x;
  }
  sky->SetVelocity(30, 0);
  Seconds(1);
  // The second spent off stage moved nothing, so the drift starts from the last position above:
  // -56 + 30 = -26.
  sky->AddTo(canvas);
  Seconds(1);
  EXPECT_NEAR(sky->GetMoveNodePosition().x, -26, 1e-6);

  sky->EnableAcc(true);
  EVENT::GetGlobalTarget().DispatchEvent(AUTO_SCROLL_BG::EVENT_ACCELERATION, {0, -1});
  Seconds(2);
  EXPECT_NEAR(sky->GetMoveNodePosition().y, -10, 0.1);
}

TEST_F(DisplayWidgetsTest, OneBoxOfAGroupIsSelected) {
  auto& first = AddWidget<engine::CheckBox>({100, 100});
  auto& second = AddWidget<engine::CheckBox>({200, 100});
  const auto group = New<CHECKBOX_GROUP::clsCheckBoxGroup>();
  group->AddCheckBox("first", first);
  group->AddCheckBox("second", second);
  group->SetSelected("first");
  Tap(second);
  // A second tap on the selected box must not clear it, or the group would be left with none.
  Tap(second);
  EXPECT_TRUE(second.IsSelected() && !first.IsSelected() && first.IsTouchable());
}

}  // namespace
}  // namespace tormelix
