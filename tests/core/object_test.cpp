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

class clsPanel : public clsObject, public Singleton<clsPanel> {
 public:
  int cleanUps = 0;

 private:
  void OnRelease() override {
    ++cleanUps;
    Release();
  }
  void AfterRelease() override { DispatchEvent(EVENT_PING); }
};

// A screen that can be opened over itself: its module finds the newest.
class clsPage : public clsObject, public InstanceRecord<clsPage> {};

class Objects : public RuntimeTest {
 protected:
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
  EVENT::AddEventListener(nullptr, *panel, EVENT_PING, Note('a'));

  panel->Retain();
  panel->Release();
  EXPECT_EQ(clsPanel::GetInstance(), panel);
  panel->Release();
  panel->Release();
  Frames(2);
  EXPECT_EQ(log, "a");
  EXPECT_EQ(panel->cleanUps, 1);
  EXPECT_EQ(GetObjectById(10001), nullptr);
  EXPECT_NE(clsPanel::GetInstance(), panel);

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

  beneath->Release();
  EXPECT_EQ(clsPage::FindInstance(), above);
  above->Release();
  EXPECT_EQ(clsPage::FindInstance(), nullptr);
  EXPECT_TRUE(clsPanel::GetInstance()->IsSingleton());
}

TEST_F(Objects, MemoryLastsWhileATimerOwnsItAndToTheEndOfTheFrameOfTheRelease) {
  New<clsObject>();
  EXPECT_EQ(CountObjects(), 0);

  auto object = New<clsObject>();
  const std::weak_ptr<clsObject> weak = object;
  TIMER::ObjCallOnce(object.get(), 10, Note('t'));
  object.reset();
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
    second->Remove();
    if (round == 1) target->AddEventListener(*target, EVENT_PING, Note('n'));
    throw Error("broken listener");
  });
  second = target->AddEventListener(*target, EVENT_PING, Note('b'));
  target->DispatchEvent(EVENT_PING, 1);
  target->DispatchEvent(EVENT_PING, 2);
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
  EXPECT_EQ(log, "aab2b1");
}

TEST_F(Objects, TheSweepDropsTheListenersOfAReleasedTarget) {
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
  EXPECT_TRUE(HOOK::DoHook("Step_1"));
  HOOK::AddHook("Step_1", "b", Note('b'));
  HOOK::AddOnceHook("Step_1", "c", Note('x'));
  HOOK::AddOnceHook("Step_1", "a", [&] {
    EXPECT_FALSE(HOOK::HasHook("Step_1", "a"));
    HOOK::DelHook("Step_1", "b");
    HOOK::AddOnceHook("Step_1", "c", Note('c'));
    HOOK::AddOnceHook("Step_1", "a", Note('a'));
    throw Error("broken hook");
  });
  EXPECT_FALSE(HOOK::DoHook("Step_1"));
  EXPECT_FALSE(HOOK::DoHook("Step_1"));
  EXPECT_TRUE(HOOK::DoHook("Step_1"));
  EXPECT_EQ(log, "ca");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken hook")));
}

// A screen fires a step with the key under which its own engine waits; the optional and the level guide's waits are
// the ones that screens may ask about.
TEST_F(Objects, AStepIsFiredWithTheKeyOfTheEngineThatOwnsIt) {
  const std::pair<GuideStepName, std::string_view> cases[] = {
      {GUIDE_STEP::StartFB_1, "UniqStartFB_1Key"},         {GUIDE_STEP::HeroUpGrade_2, "uniqHeroUpGrade_2Key"},
      {GUIDE_STEP::StartColony_3, "uniqStartColony_3Key"}, {GUIDE_STEP::UseEquip3, "uniqUseEquip3Key"},
      {GUIDE_STEP::UseEquip2_1, "uniqUseEquip2_1Key"},
  };
  for (const auto& [step, key] : cases) {
    SCOPED_TRACE(step.name);
    EXPECT_TRUE(HOOK::DoStep(step));
    std::string heard;
    HOOK::AddOnceHook(HOOK::GuideStepHook{step.name}, key, [&heard](std::string_view given) { heard = given; });
    EXPECT_EQ(HOOK::IsStepAwaited(step), step.engine != GuideEngine::Forced);
    EXPECT_FALSE(HOOK::DoStep(step));
    EXPECT_EQ(heard, key);
    EXPECT_TRUE(HOOK::DoStep(step));
  }
  HOOK::AddOnceHook(GUIDE_STEP::StartColony_3.name, "uniqStartColony_3Key", [] {});
  HOOK::DropStep(GUIDE_STEP::StartColony_3);
  EXPECT_FALSE(HOOK::IsStepAwaited(GUIDE_STEP::StartColony_3));
}

}  // namespace
}  // namespace tormelix
