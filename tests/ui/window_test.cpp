/*
 * Tests the window stack: which windows are on screen, which events they send and in what order,
 * and whether touches reach the screen beneath. Watched windows write their events to a log, and a
 * button under everything counts the clicks that get through. Windows form buckets on a canvas: a
 * bottom window starts one and hides those below it, other windows join the one on top. Hiding
 * happens during the call that opens a window, but the opened event comes on a later frame, so
 * tests run frames before they expect it.
 */
#include <gmock/gmock.h>

#include "core/hook.h"
#include "core/step_hook.h"
#include "engine/widgets/button.h"
#include "support/ui_test.h"
#include "ui/armature.h"
#include "ui/window/loading_mask.h"
#include "ui/window/msg_box.h"
#include "ui/window/touch_lock.h"

namespace tormelix {
namespace {

using namespace WINDOW_BASE;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string kBlank = "publish/ui_blank_panel.json";

struct clsOnlyWindow : clsWindowBase, Singleton<clsOnlyWindow> {
  clsOnlyWindow() : clsWindowBase({.jsonPath = kBlank}) {}
};

class WindowTest : public UiTest {
 protected:
  using Window = std::shared_ptr<clsWindowBase>;

  WindowTest() {
    UI_BASE::SetBtnClickedCB(beneath, [this] { ++tapsBeneath; });
  }

  // Can be called on a window that is already opening, since the opened event comes on a later
  // frame. The listeners have no owner, so they still hear the closed event after the window's own
  // listeners are gone.
  Window Watch(const std::string& name, Window window) {
    const auto note = [&](auto type, const std::string& what) {
      EVENT::AddEventListener(nullptr, *window, type, [this, entry = name + what] { log.push_back(entry); });
    };
    note(EVENT_WINDOW_OPENED, " opened");
    note(EVENT_WINDOW_HIDE, " hide");
    note(EVENT_WINDOW_SHOW, " show");
    note(EVENT_WINDOW_CLOSED, " closed");
    return window;
  }

  Window Make(const std::string& name, clsWindowBase::OCI oci = {}) {
    // Overwrites the layout, so callers set the other options only.
    oci.jsonPath = kBlank;
    return Watch(name, Create<clsWindowBase>(std::move(oci)));
  }

  // Returns once the window has had a frame to report that it opened. It then empties the whole
  // log, including the hide entries of windows that this one covered.
  Window Opened(const std::string& name, clsWindowBase::OCI oci = {}) {
    const Window window = Make(name, std::move(oci));
    window->Open();
    Frames(1);
    log.clear();
    return window;
  }

  std::vector<std::string> Taken() { return std::exchange(log, {}); }
  // The release is tested first, so the node of a released window isn't asked for.
  static bool Shows(const Window& window) { return !window->IsReleased() && window->GetNode().IsOnStage(); }

  // Runs a frame first, because an earlier click locks clicks until its frame ends and would look
  // like a blocked touch. The tap is a real one: if a window with AutoClose lies on top, it also
  // closes that window.
  bool TouchesPass() {
    Frames(1);
    const int before = tapsBeneath;
    Tap(beneath);
    return tapsBeneath > before;
  }

  engine::Button& beneath = AddWidget<engine::Button>({50, 50});
  int tapsBeneath = 0;
  std::vector<std::string> log;
};

TEST_F(WindowTest, ABottomWindowHidesItsCanvasUntilItCloses) {
  // M isn't a bucket bottom, so it joins A's bucket and leaves A on screen. The alert has a canvas
  // of its own and isn't hidden by B.
  const Window a = Opened("A"), box = Opened("M", {.IsBucketBottom = false});
  const Window alert = Opened("alert", {.LayerName = SCENE::CANVAS_WINDOW_ALERT});
  EXPECT_TRUE(Shows(a) && Shows(box));

  const Window b = Make("B");
  // Owned by b itself, so it is dropped when b is released, before the closed event goes out. The
  // next listener belongs to a and does receive the event, with the data set on b.
  b->AddEventListener(*b, EVENT_WINDOW_CLOSED, [] { ADD_FAILURE() << "heard after the release"; });
  int answer = 0;
  a->AddEventListener(*b, EVENT_WINDOW_CLOSED, [&](const std::any& data) { answer = std::any_cast<int>(data); });
  b->SetEventData(7);
  b->Open();
  EXPECT_THAT(Taken(), ElementsAre("A hide", "M hide"));
  EXPECT_TRUE(!Shows(a) && Shows(b) && Shows(alert));
  Frames(1);
  b->Close();
  // Closing twice must have no further effect: the log below holds one closed entry.
  b->Close();
  EXPECT_THAT(Taken(), ElementsAre("B opened", "A show", "M show", "B closed"));
  EXPECT_EQ(answer, 7);
  // The reopened bucket comes back in its old order, with M on top of A.
  EXPECT_EQ(GetActivedWindow(), box);
}

TEST_F(WindowTest, APushedWindowWaitsItsTurn) {
  const Window under = Opened("U"), a = Opened("A"), pushed = Make("P");
  pushed->Push();
  Frames(2);
  EXPECT_THAT(Taken(), IsEmpty());
  a->Close();
  Frames(1);
  pushed->Close();
  // The hide caused by A's opening was discarded with the log. This one comes from P taking A's
  // place: U isn't shown in between, and it returns when P closes.
  EXPECT_THAT(Taken(), ElementsAre("U hide", "A closed", "P opened", "U show", "P closed"));
}

TEST_F(WindowTest, AHiddenBucketOutlivesItsBottom) {
  const Window a = Opened("A"), box = Opened("M", {.IsBucketBottom = false}), b = Opened("B");
  // A is closed while B hides it. Its bucket lives on with M alone, which is what reappears when B
  // closes.
  a->Close();
  b->Close();
  EXPECT_THAT(Taken(), ElementsAre("A closed", "M show", "B closed"));
  box->Close();
  EXPECT_EQ(GetActivedWindow(), nullptr);
  // The mask canvas must be empty as well once the last window has gone.
  EXPECT_THAT(SCENE::GetRunningScene()->Canvas(SCENE::CANVAS_WINDOW_MASK).GetChildren(), IsEmpty());
}

TEST_F(WindowTest, ASecondInstanceRemovesTheFirstWithItsBucket) {
  const Window under = Opened("U"), first = Watch("first", Open<clsOnlyWindow>());
  const Window box = Opened("M", {.IsBucketBottom = false}), second = Open<clsOnlyWindow>();
  // The log was emptied when M opened, so this entry comes from the second instance. The first
  // instance and the M above it are released without a closed event, and U isn't shown in between.
  EXPECT_THAT(Taken(), ElementsAre("U hide"));
  EXPECT_TRUE(first->IsReleased() && box->IsReleased() && Shows(second));
}

TEST_F(WindowTest, TheMaskSwallowsTouchesAndClosesOnlyAnOpenedWindow) {
  const Window window = Make("W", {.OpenType = OPEN_SCALE, .AutoClose = true});
  window->Open();
  // Still in the middle of the opening animation: the tap is swallowed, but the window doesn't
  // close.
  Frames(4);
  EXPECT_FALSE(TouchesPass());
  EXPECT_THAT(Taken(), IsEmpty());
  Frames(4);
  EXPECT_EQ(window->GetCProto().GetWorldBounds(), engine::Rect::Of(GetDirector().GetVisibleSize()));
  // Neither tap closes the window at once, so the log holds no closed entry yet. TouchesPass then
  // runs the frame in which it goes, and its tap gets through.
  Tap(beneath);
  Tap(beneath);
  EXPECT_THAT(Taken(), ElementsAre("W opened"));
  EXPECT_TRUE(TouchesPass());
  EXPECT_THAT(Taken(), ElementsAre("W closed"));
}

// A window that swells in says it has opened on the frame after the one in which it reached its size; one that
// appears at once, on the frame after it came on screen.
TEST_F(WindowTest, AWindowHasOpenedOnTheFrameAfterItsAnimationEnds) {
  for (const OpenStyle style : {OPEN_SCALE, OPEN_NORMAL}) {
    const Window window = Make("W", {.OpenType = style});
    window->Open();
    std::vector<std::string> frames;
    // The limit of 12 frames ends the loop if a window fails to report that it has opened.
    while (frames.size() < 12 && !window->GetHasOpened()) {
      Frames(1);
      frames.push_back(fmt::format("{:.2f}{}", window->GetCProto().GetScale().x, Taken().empty() ? "" : " opened"));
    }
    if (style == OPEN_SCALE) {
      // Three steps of a sixth lead from 0.70 to 1.20, and three smaller ones back to 1.00. The
      // seventh frame leaves the size as it is and brings the event.
      EXPECT_THAT(frames, ElementsAre("0.87", "1.03", "1.20", "1.13", "1.07", "1.00", "1.00 opened"));
    } else {
      EXPECT_THAT(frames, ElementsAre("1.00 opened"));
    }
    window->Close();
    Taken();
  }
}

TEST_F(WindowTest, ATouchLockIsLiftedFromItsOwnScene) {
  const TouchLock first = LockTouch(), second = LockTouch();
  // Locks add up: with one of the two lifted, touches are still blocked.
  UnlockTouch(first);
  EXPECT_FALSE(TouchesPass());
  SCENE::PushScene(*New<SCENE::clsScene>());
  // Another scene is running now, yet the lock must be lifted from the scene on which it was
  // taken; otherwise that scene would be blocked after the pop.
  UnlockTouch(second);
  SCENE::PopScene();
  EXPECT_TRUE(TouchesPass());
}

TEST_F(WindowTest, ABoxAnswersAfterItHasClosed) {
  const std::pair<std::string, MSG_BOX::Answer> cases[] = {{"bg.btn2_bg.btn_ok", MSG_BOX::EVENT_OK_CLICK},
                                                           {"bg.btn2_bg.btn_cancel", MSG_BOX::EVENT_CANCEL_CLICK},
                                                           {"bg.btn_close", MSG_BOX::EVENT_CLOSE_CLICK}};
  for (const auto& [button, expected] : cases) {
    MSG_BOX::Prompt("title", "text",
                    [&](MSG_BOX::Answer answer) { log.push_back(answer == expected ? "right" : "wrong"); });
    // The box is already opening, but its opened event is still to come, so watching it from here
    // misses nothing.
    const Window box = Watch("box", GetActivedWindow(SCENE::CANVAS_WINDOW_ALERT));
    Frames(1);
    Tap(box->Child(button));
    Tap(beneath);
    // The box reports that it has closed before the answer callback runs, so a callback may open
    // another window without meeting the old one.
    EXPECT_THAT(Taken(), ElementsAre("box opened", "box closed", "right")) << button;
  }
  EXPECT_EQ(tapsBeneath, 0) << "a box's button locks clicks for the rest of the frame";
}

TEST_F(WindowTest, ALongMessageScrollsAndShowsItsSliderMeanwhile) {
  const auto box = MSG_BOX::CreateModalMsgBox({.msg = "1\n2\n3"});
  box->Show();
  // A text that fits gets no slider; it is made when the message grows past the scroll view.
  EXPECT_THAT(box->Child("bg.slider").GetChildren(), IsEmpty());

  box->SetMsg(std::string(900, 'x'));
  ASSERT_GT(box->GetTextHeightExtend(), 0);
  const engine::Node& slider = box->Child("bg.slider").GetChildren().at(0)->Get("slider");
  EXPECT_FALSE(slider.IsVisible());
  const engine::Vec2 start = box->Child("bg.scrollview").GetWorldBounds().Center();
  GetDirector().GetInput().TouchBegan(start);
  GetDirector().GetInput().TouchMoved(start + engine::Vec2{0, 40});
  // The finger stays down after the drag, and for as long as it does the slider must not fade. The
  // same wait after the release makes it transparent.
  Seconds(2);
  EXPECT_TRUE(slider.IsVisible() && slider.GetOpacity() == 255);
  GetDirector().GetInput().TouchEnded(start + engine::Vec2{0, 40});
  Seconds(2);
  EXPECT_EQ(slider.GetOpacity(), 0);
}

TEST_F(WindowTest, ABoxReportsTheGuidesThatEndAtIt) {
  struct Reporter : MSG_BOX::GuideReporter {
    void ReportFinished(std::string_view name, std::function<void(bool)> onReply) override {
      names.emplace_back(name);
      // Replies at once, so the steps that follow from a report run within the tap.
      onReply(true);
    }
    std::vector<std::string> names;
  };
  const auto reporter = std::make_shared<Reporter>();
  // Must be in place before the button is tapped, since that is when the box reports.
  Service<MSG_BOX::GuideReporter>() = reporter;
  for (const GuideStepName step : {GUIDE_STEP::HeroEvolve_6, UNWAITED_STEP::HeroUPStar_6, GUIDE_STEP::HeroUPStar_7}) {
    HOOK::AddStepHook(step, HOOK::WaitKey(GuideEngine::Optional, step.Name()),
                      [this, step] { log.emplace_back(step.Name()); });
  }
  const auto box = MSG_BOX::CreateModalMsgBox({.btn = MSG_BOX::BTN_OK + MSG_BOX::BTN_CANCEL});
  box->Show();
  Frames(1);
  Tap(box->Child("bg.btn2_bg.btn_ok"));
  // Of the three steps awaited, HeroUPStar_7 isn't reached. HeroSkillUp is reported as well,
  // though no step of it is awaited here.
  EXPECT_THAT(log, ElementsAre("HeroEvolve_6", "HeroUPStar_6"));
  EXPECT_THAT(reporter->names, ElementsAre("HeroEvolve", "HeroSkillUp", "HeroUPStar"));
  EXPECT_FALSE(HOOK::IsStepAwaited(UNWAITED_STEP::HeroUPStar_6));
}

TEST_F(WindowTest, ATipReplacesOnlyTheTipAndFades) {
  EXPECT_EQ(MSG_BOX::CreateTips(""), nullptr);
  const Window first = MSG_BOX::CreateTips("one");
  EXPECT_TRUE(TouchesPass());
  Seconds(0.8);
  MSG_BOX::Confirm("title", "text");
  const Window box = GetActivedWindow(SCENE::CANVAS_WINDOW_ALERT), second = MSG_BOX::CreateTips("two");
  // The new tip replaces the old one but leaves the box on the alert canvas alone.
  EXPECT_TRUE(first->IsReleased());
  Seconds(0.4);
  // Fully opaque 0.4 seconds after its creation and gone after 1.1.
  EXPECT_EQ(second->Child("bg").GetOpacity(), 255);
  Seconds(0.7);
  EXPECT_TRUE(second->IsReleased() && Shows(box));
}

TEST_F(WindowTest, NoWindowStaysHiddenUnderOneThatNeverCloses) {
  const Window under = Opened("U"), alert = Opened("alert", {.LayerName = SCENE::CANVAS_WINDOW_ALERT});
  // Released without being closed, which must still bring back the window that it had hidden. The
  // same goes for a tip whose scene is covered by another before the tip has faded.
  Opened("released")->Release();
  MSG_BOX::CreateTips("left behind");
  SCENE::PushScene(*New<SCENE::clsScene>());
  MSG_BOX::CreateTips("on the new scene");
  SCENE::PopScene();
  Seconds(2);
  EXPECT_TRUE(Shows(under));
  EXPECT_TRUE(Shows(alert));
}

TEST_F(WindowTest, LoadingMasksBlockUntilTheLastIsUnlocked) {
  // Runs with both orders of unlocking, since the remaining mask must block whether it is the
  // older, hidden one or the newer.
  for (const bool oldestFirst : {true, false}) {
    const auto older = LOADING_MASK_WINDOW::Create(LOADING_MASK_WINDOW::TYPE_INVISBLE);
    older->Lock();
    const Window tip = MSG_BOX::CreateTips("waiting");
    const auto newer = LOADING_MASK_WINDOW::Create();
    newer->Lock();
    EXPECT_TRUE(tip->IsReleased() && !Shows(older));
    // The effect is held back at first, so a short wait blocks touches without showing anything:
    // still hidden after 0.3 seconds, visible after 0.5.
    Seconds(0.3);
    EXPECT_FALSE(newer->GetEffect()->IsVisible());
    Seconds(0.2);
    EXPECT_TRUE(newer->GetEffect()->IsVisible());
    (oldestFirst ? older : newer)->Unlock();
    EXPECT_FALSE(TouchesPass());
    // One of the two masks is unlocked for the second time here, which must not upset the count.
    older->Unlock();
    newer->Unlock();
    EXPECT_TRUE(TouchesPass());
  }
}

// A tip that comes while the client waits, as the one that says the network is slow, hides the loading mask; the
// screen beneath stays locked, and an alert that opens meanwhile still takes its taps.
TEST_F(WindowTest, WindowsOverALoadingMaskLeaveTheScreenLocked) {
  const auto mask = LOADING_MASK_WINDOW::Create();
  mask->Lock();
  MSG_BOX::CreateTips("waiting");
  EXPECT_FALSE(TouchesPass());
  // Long enough for the tip to fade, after which the mask has to go on blocking.
  Seconds(2);
  EXPECT_FALSE(TouchesPass());
  const Window alert = Opened("alert", {.LayerName = SCENE::CANVAS_WINDOW_ALERT, .AutoClose = true});
  // This tap lands on the alert's mask and closes the alert, but doesn't reach the button.
  EXPECT_FALSE(TouchesPass());
  Frames(1);
  EXPECT_THAT(Taken(), ElementsAre("alert closed"));
  EXPECT_FALSE(TouchesPass());
  mask->Unlock();
  EXPECT_TRUE(TouchesPass());
}

TEST_F(WindowTest, NothingIsLeftBehindByClosingOrByPoppingAScene) {
  const auto playThrough = [&] {
    const Window a = Opened("A");
    MSG_BOX::Info("title", std::string(900, 'x'));
    GetActivedWindow()->Close();
    MSG_BOX::CreateTips("tip");
    a->Close();

    SCENE::PushScene(*New<SCENE::clsScene>());
    Opened("hidden");
    const Window late = Opened("late");
    // Left locked on purpose: popping the scene has to clean up the mask along with the windows.
    LOADING_MASK_WINDOW::Create()->Lock();
    Seconds(0.5);
    SCENE::PopScene();
    // A window whose scene has already been popped can still be closed and must still send its
    // closed event.
    late->Close();
    EXPECT_THAT(log, testing::Contains("late closed"));
  };
  const auto counts = [&] {
    playThrough();
    // Gives tips, timers and pooled nodes time to run out before the objects, nodes and timers are
    // counted.
    Seconds(4);
    return std::tuple(CountObjects(), GetDirector().CountNodes(), TIMER::CountTimers());
  };
  // The first round makes the scene's canvases and manager, which stay.
  const auto before = counts();
  EXPECT_EQ(counts(), before);
}

}  // namespace
}  // namespace tormelix
