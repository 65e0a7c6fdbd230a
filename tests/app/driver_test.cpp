/*
 * Tests the script driver that plays scenarios: how it finds targets, waits for them, computes
 * points in them and reports failures. Each DriverTest case starts with the every_widget layout on
 * screen, acts through script commands or drive::Target, and then looks at the widgets themselves.
 * FramePacer, which turns frame times into fixed steps, is tested apart from any screen.
 */
#include <gmock/gmock.h>

#include "app/frame_pacer.h"

#include "drive/target.h"
#include "engine/action.h"
#include "engine/sprite.h"
#include "engine/widgets/bars.h"
#include "engine/widgets/button.h"
#include "support/screen_test.h"

namespace tormelix {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class DriverTest : public ScreenTest {
 protected:
  DriverTest() { Play("layout tests/scenarios/every_widget.json"); }

  // The path is relative to the panel. The panel must be on screen, since the result of Find is
  // used unchecked.
  template <class T>
  T& Get(std::string_view path) {
    return drive::Target("every_widget:panel").Find(GetDirector())->Get<T>(path);
  }
};

TEST_F(DriverTest, ATapWaitsForWhatCoversItsTarget) {
  const auto cover = GetDirector().Make();
  // The cover swallows touches until it removes itself after its delay, so a tap sent at once
  // would never reach the check box.
  cover->AddTouchListener({.swallows = true});
  cover->Run(engine::act::Sequence({engine::act::Delay(5), engine::act::RemoveSelf()}));
  GetDirector().GetStage().GetTop()->AddChild(cover);

  Tap("every_widget:panel.sound");
  EXPECT_TRUE(Get<engine::CheckBox>("sound").IsSelected());
  Drag("every_widget:panel.slider", "every_widget:panel.list");
  EXPECT_EQ(Get<engine::Slider>("slider").GetPercent(), 100);
  EXPECT_THAT(Tree(), HasSubstr("every_widget:panel.btn_ok [884,92 220x64] \"出击\" tap\n"));
}

TEST_F(DriverTest, AFailureNamesItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"jump", "no such command"},
      {"drag every_widget:panel", "it takes TARGET TARGET"},
      {"frames soon", "not a whole number"},
      {"tap panel", "is no target"},
      {"tap every_widget:panel(0.5)", "write the fractions of a box as (x,y)"},
      {"type every_widget:panel.btn_ok x", "did not take the keyboard"},
      {"expect every_widget:panel.title 舰队", "timed out: every_widget:panel.title: it shows \"舰队控制台\""},
  };
  for (const auto& failing : cases) {
    EXPECT_THAT([&] { Play(std::string("# A comment.\nframes 1\n") + failing.first); },
                ThrowsMessage<Error>(AllOf(HasSubstr("script:3:"), HasSubstr(failing.second))));
  }
}

TEST_F(DriverTest, AMissingTargetIsToldWithWhatLiesOnTop) {
  EXPECT_THAT(
      drive::Target("every_widget:panel.nowhere").DescribeState(GetDirector()),
      HasSubstr("the layouts on screen are [every_widget], and the topmost, every_widget, shows \"舰队控制台\", "));
}

TEST_F(DriverTest, ACopyIsPickedByATextThatItShows) {
  EXPECT_EQ(drive::Target("every_widget[舰队控制台]:panel.btn_ok").Find(GetDirector()), &Get<engine::Button>("btn_ok"));
  EXPECT_FALSE(drive::Target("every_widget[舰队]:panel.btn_ok").Find(GetDirector())) << "a part of a text";
  EXPECT_TRUE(drive::Target("every_widget[出击]:panel.title").Find(GetDirector())) << "anywhere in the copy";
}

// So that a scenario aims at the same place on a screen of any shape.
TEST_F(DriverTest, APointIsGivenInFractionsOfANodesBoxOrOfTheScreen) {
  const auto place = [&](std::string_view target) { return drive::Target(target).Place(GetDirector()); };
  // The button's box starts at 884,92 and measures 220x64. So (0,1) is 884 and 92+64=156, and
  // (1,0.5) is 884+220=1104 and 92+32=124.
  EXPECT_EQ(place("every_widget:panel.btn_ok(0,1)"), engine::Vec2(884, 156));
  EXPECT_EQ(place("every_widget:panel.btn_ok(1,0.5)"), engine::Vec2(1104, 124));
  EXPECT_EQ(place("(0.25,0.5)"), engine::Vec2(320, 360));
  EXPECT_FALSE(place("every_widget:panel.nowhere(0,0)"));

  Tap("every_widget:panel.sound(0.8,0.5)");
  EXPECT_TRUE(Get<engine::CheckBox>("sound").IsSelected());
}

TEST_F(DriverTest, TapsUntilWhatTheyBringAbout) {
  auto& title = Get<engine::Widget>("title");
  title.SetVisible(false);
  int clicks = 0;
  Get<engine::Button>("btn_ok").SetTouchHandler([&](engine::Widget&, const engine::Touch& touch) {
    // Only the end of a touch counts as a click, and the third one shows the title. Exactly three
    // clicks then prove that the command stops once its second target appears.
    if (touch.phase == engine::TouchPhase::Ended && ++clicks == 3) title.SetVisible(true);
  });
  Play("tap_until every_widget:panel.btn_ok every_widget:panel.title 4");
  EXPECT_EQ(clicks, 3);
}

TEST_F(DriverTest, ALoggedErrorOrAMissingAssetEndsTheRun) {
  Get<engine::Button>("btn_ok").SetTouchHandler([](auto&...) { Fail("the handler broke"); });
  EXPECT_THAT([&] { Tap("every_widget:panel.btn_ok"); }, ThrowsMessage<Error>(HasSubstr("the handler broke")));
  // Making the sprite does not throw; the missing asset is reported by the next frame that runs.
  GetDirector().Make<engine::Sprite>("ui/nowhere.png");
  EXPECT_THAT([&] { Frames(1); }, ThrowsMessage<Error>(HasSubstr("ui/nowhere.png")));
}

TEST(FramePacerTest, OwesSixtyStepsASecondAtAnyRefreshRate) {
  for (const int rate : {24, 30, 60, 75, 144}) {
    FramePacer pacer;
    int steps = 0;
    // This is ten seconds of frames at any rate, hence 600 steps. At 24 a second each frame owes
    // 2.5 steps on average, at 144 about 0.42, so the pacer has to carry fractions over.
    for (int frame = 0; frame < 10 * rate; ++frame) steps += pacer.StepsFor(1.0 / rate);
    EXPECT_NEAR(steps, 600, 1) << rate;
  }
  FramePacer pacer;
  // The two frame times average 16.65 ms, close to a sixtieth of a second, and each must still
  // give one step.
  for (int frame = 0; frame < 100; ++frame) EXPECT_EQ(pacer.StepsFor(frame % 2 ? 0.0195 : 0.0138), 1) << "jitter";
  // An hour would owe 216000 steps; the pacer drops nearly all of them.
  EXPECT_LT(pacer.StepsFor(3600), 30) << "a stall";
}

}  // namespace
}  // namespace tormelix
