/*
 * Follows objects through their life: shared singletons and records of the newest instance,
 * release, the timers and listeners tied to an object, and the hooks fired by key. Tests append
 * one letter per callback to a log, so the final string gives both which callbacks ran and in what
 * order. Errors thrown inside callbacks are caught and collected, and TakeErrors fetches them.
 */
#include "core/object.h"

#include <gmock/gmock.h>

#include "core/event.h"
#include "core/hook.h"
#include "core/step_hook.h"
#include "core/timer.h"
#include "support/runtime_test.h"

namespace tormelix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr EventType<int> EVENT_PING{"EVENT_PING"};

// Counts its clean-ups and releases itself again during one, to show that the clean-up isn't
// entered twice.
class clsPanel : public clsObject, public Singleton<clsPanel> {
 public:
  int cleanUps = 0;

 private:
  void OnRelease() override {
    ++cleanUps;
    Release();
  }
  // Runs after the object's own listeners are dropped, so this event reaches just those that were
  // added without an owner.
  void AfterRelease() override { DispatchEvent(EVENT_PING); }
};

// A screen that can be opened over itself: its module finds the newest.
class clsPage : public clsObject, public InstanceRecord<clsPage> {};

class Objects : public RuntimeTest {
 protected:
  // Makes a callback that ignores the event's argument and appends its mark to the log.
  auto Note(char mark) {
    return [this, mark] { log += mark; };
  }

  std::string log;
};

TEST_F(Objects, TheLastReleaseDropsTimersAndListenersOnceAndThenAnnounces) {
  const auto panel = clsPanel::GetInstance();
  EXPECT_EQ(panel->ToString(), "objectid:10001,class name:clsPanel");
  TIMER::ObjCallFre(panel.get(), 0, Note('t'));
  panel->AddEventListener(*panel, EVENT_PING, Note('o'));
  // With no owner the listener isn't tied to the panel's life, unlike the one above, which the
  // panel owns.
  EVENT::AddEventListener(nullptr, *panel, EVENT_PING, Note('a'));

  panel->Retain();
  // Undoes the Retain, so the panel lives on. The next Release is the last one, and the one after
  // it has no effect.
  panel->Release();
  EXPECT_EQ(clsPanel::GetInstance(), panel);
  panel->Release();
  panel->Release();
  Frames(2);
  // Neither the timer 't' nor the owned listener 'o' ran.
  EXPECT_EQ(log, "a");
  EXPECT_EQ(panel->cleanUps, 1);
  EXPECT_EQ(GetObjectById(10001), nullptr);
  EXPECT_NE(clsPanel::GetInstance(), panel);

  // A released object takes no new timers: the call returns false and logs an error instead of
  // throwing.
  EXPECT_FALSE(TIMER::ObjCallOnce(panel.get(), 0, Note('t')));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ObjCallOnce: trying add timer to released object 10001")));
}

// A screen opened again over itself: the new one is found, and the one beneath lives on by its own owners. A record
// does not make the class a singleton.
TEST_F(Objects, ANewInstanceTakesThePlaceOfTheLiveOneWhichLivesOn) {
  const auto beneath = clsPage::MakeInstance();
  const auto above = clsPage::MakeInstance();
  EXPECT_NE(above, beneath);
  EXPECT_FALSE(beneath->IsReleased());
  EXPECT_FALSE(above->IsSingleton());
  EXPECT_EQ(clsPage::FindInstance(), above);

  // Releasing the older page leaves the record alone, because the record points to the newer one.
  beneath->Release();
  EXPECT_EQ(clsPage::FindInstance(), above);
  above->Release();
  EXPECT_EQ(clsPage::FindInstance(), nullptr);
  EXPECT_TRUE(clsPanel::GetInstance()->IsSingleton());
}

TEST_F(Objects, MemoryLastsWhileATimerOwnsItAndToTheEndOfTheFrameOfTheRelease) {
  // Nothing owns this object, so it is gone at the end of the statement.
  New<clsObject>();
  EXPECT_EQ(CountObjects(), 0);

  auto object = New<clsObject>();
  const std::weak_ptr<clsObject> weak = object;
  TIMER::ObjCallOnce(object.get(), 10, Note('t'));
  object.reset();
  // The timer is the one owner left, which is why lock still finds the object. The release drops
  // the timer, yet the memory stays until the frame ends.
  weak.lock()->Release();
  EXPECT_FALSE(weak.expired());
  Frames(1);
  EXPECT_TRUE(weak.expired());
}

TEST_F(Objects, ADispatchRunsTheListenersThatItBeganWith) {
  const auto target = New<clsObject>();
  EVENT::ListenerRef second;
  target->AddEventListener(*target, EVENT_PING, [&](int round) {
    log += 'a';
    // Captured by reference, as the second listener is added after this lambda is made. In round 2
    // it is removed again, without effect.
    second->Remove();
    if (round == 1) target->AddEventListener(*target, EVENT_PING, Note('n'));
    throw Error("broken listener");
  });
  second = target->AddEventListener(*target, EVENT_PING, Note('b'));
  target->DispatchEvent(EVENT_PING, 1);
  target->DispatchEvent(EVENT_PING, 2);
  // Round 1 gives "ab": the removed 'b' still runs and the new 'n' waits. Round 2 gives "an". The
  // error thrown by the first listener stops neither round.
  EXPECT_EQ(log, "aban");
  EXPECT_EQ(TakeErrors().size(), 2);
}

TEST_F(Objects, ADispatchWithinADispatchLeavesTheOuterOneWhole) {
  const auto target = New<clsObject>();
  target->AddEventListener(*target, EVENT_PING, [&](int round) {
    log += 'a';
    if (round == 1) target->DispatchEvent(EVENT_PING, 2);
  });
  target->AddEventListener(*target, EVENT_PING, [&](int round) { log += fmt::format("b{}", round); });
  target->DispatchEvent(EVENT_PING, 1);
  // The outer round logs 'a', the inner one runs whole as "ab2", and then the outer round goes on
  // with "b1".
  EXPECT_EQ(log, "aab2b1");
}

TEST_F(Objects, TheSweepDropsTheListenersOfAReleasedTarget) {
  // Starts the periodic sweep, without which the listener would stay on the released target.
  EVENT::SystemStartup();
  const auto target = New<clsObject>();
  EVENT::AddEventListener(nullptr, *target, EVENT_PING, Note('a'));
  target->Release();
  target->DispatchEvent(EVENT_PING);
  Seconds(1);
  target->DispatchEvent(EVENT_PING);
  EXPECT_EQ(log, "a");
  EXPECT_EQ(CountObjects(), 0);
}

TEST_F(Objects, AFiringSeesTheLiveHooksAndTellsWhetherNoneRan) {
  constexpr HOOK::Hook<> kStep{"Step_1"};
  // True means that no hook ran.
  EXPECT_TRUE(HOOK::DoHook(kStep));
  HOOK::AddHook(kStep, "b", Note('b'));
  HOOK::AddOnceHook(kStep, "c", Note('x'));
  HOOK::AddOnceHook(kStep, "a", [&] {
    EXPECT_FALSE(HOOK::HasHook(kStep, "a"));
    HOOK::DelHook(kStep, "b");
    // Replaces the waiting hook of the same key, so 'x' is never logged. Hooks run in key order,
    // and "c" comes after "a" in this same firing.
    HOOK::AddOnceHook(kStep, "c", Note('c'));
    HOOK::AddOnceHook(kStep, "a", Note('a'));
    throw Error("broken hook");
  });
  EXPECT_FALSE(HOOK::DoHook(kStep));
  EXPECT_FALSE(HOOK::DoHook(kStep));
  EXPECT_TRUE(HOOK::DoHook(kStep));
  // The first firing logs 'c', since "b" was deleted before its turn. The second runs the newly
  // added "a". Unlike an event dispatch, a firing sees changes made while it runs.
  EXPECT_EQ(log, "ca");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken hook")));
}

// Hooks are fired, waited on and asked about by their types alone: a text names none, and a type is no text.
template <class Text>
constexpr bool kFiresByText = requires(Text text) {
  // Inside a template an ill-formed call makes the value false instead of stopping the build, so
  // the asserts below can test that it is refused.
  HOOK::DoHook(text);
};
template <class Text>
constexpr bool kWaitsByText = requires(Text text, std::function<void()> func) {
  HOOK::AddOnceHook(text, "key", func);
};
template <class Text>
constexpr bool kAsksByText = requires(Text text) {
  HOOK::HasHook(text, "key");
};
static_assert(!kFiresByText<const char*> && !kFiresByText<std::string_view> && !kFiresByText<std::string>);
static_assert(!kWaitsByText<const char*> && !kWaitsByText<std::string_view>);
static_assert(!kAsksByText<const char*> && !kAsksByText<std::string_view>);
static_assert(!std::is_convertible_v<HOOK::Hook<>, std::string_view>);

// The forced guide waits under keys of its own; the optional and the level guide's waits are the ones that screens may
// ask about and drop.
TEST_F(Objects, AStepIsAwaitedUnderTheKeyOfItsEngine) {
  // The forced key differs in its capital 'U' alone, which is enough to keep the waits apart.
  EXPECT_EQ(HOOK::WaitKey(GuideEngine::Forced, "StartFB_1"), "UniqStartFB_1Key");
  EXPECT_EQ(HOOK::WaitKey(GuideEngine::Optional, "UseEquip2_1"), "uniqUseEquip2_1Key");
  EXPECT_EQ(HOOK::WaitKey(GuideEngine::Level, "StartColony_3"), "uniqStartColony_3Key");
  for (const GuideEngine engine : {GuideEngine::Forced, GuideEngine::Optional}) {
    const GuideStepName step = GUIDE_STEP::HeroUpGrade_2;
    int heard = 0;
    EXPECT_TRUE(HOOK::DoStep(step));
    HOOK::AddOnceStepHook(step, HOOK::WaitKey(engine, step.Name()), [&heard] { ++heard; });
    // The forced wait isn't reported, though the next call does run it.
    EXPECT_EQ(HOOK::IsStepAwaited(step), engine != GuideEngine::Forced);
    EXPECT_FALSE(HOOK::DoStep(step));
    EXPECT_TRUE(HOOK::DoStep(step));
    EXPECT_EQ(heard, 1);
  }
  // This is the key that WaitKey gives for the level guide, so DropStep finds it and removes the
  // wait.
  HOOK::AddOnceStepHook(GUIDE_STEP::StartColony_3, "uniqStartColony_3Key", [] {});
  HOOK::DropStep(GUIDE_STEP::StartColony_3);
  EXPECT_FALSE(HOOK::IsStepAwaited(GUIDE_STEP::StartColony_3));
}

}  // namespace
}  // namespace tormelix
