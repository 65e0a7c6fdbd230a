/*
 * Queues timers, runs a number of frames and compares a string of marks, each followed by the
 * frame it ran in. Delays are in seconds at 60 frames each, so 0.35 is 21 frames. Timers of
 * TYPE_FRAME run after the frame index has moved on, the others before, which is why their notes
 * differ by one.
 */
#include "core/timer.h"

#include "core/object.h"
#include "core/time.h"
#include "support/runtime_test.h"

namespace tormelix::TIMER {
namespace {

class Timers : public RuntimeTest {
 protected:
  // Notes its mark and how many frames have run.
  Func Note(char mark) {
    return [this, mark] { log += mark + std::to_string(GetMainFrameIndex() - 1) + ' '; };
  }

  std::string log;
};

TEST_F(Timers, FrameTimersRunByTagThenInTheOrderOfQueueing) {
  CallOnce(0.35, Note('c'), COMMAND_TAG, TYPE_FRAME);
  const TimerKey cancelled = CallOnce(0.35, Note('x'), COMMAND_TAG, TYPE_FRAME);
  CallOnce(0.35, Note('d'), COMMAND_TAG, TYPE_FRAME);
  CallFre(
      0.35,
      [&] {
        Note('b')();
        // The cancelled timer is due in this very frame, but its tag comes later, so it can still
        // be stopped.
        RemoveTimer(cancelled);
        CallOnce(0, Note('n'), WARRIOR_TAG, TYPE_FRAME);
      },
      BATTLE_TAG, TYPE_FRAME);
  Frames(42);
  EXPECT_EQ(log, "b21 c21 d21 n22 b42 ");
  EXPECT_EQ(cancelled.ToString(), "F#3");
}

TEST_F(Timers, TimeTimersRunBeforeFrameTimersButNeverInThePassThatAddedThem) {
  CallOnce(0, [&] {
    CallOnce(0, Note('t'), "later");
    CallOnce(0, Note('f'), DEFAULT_TAG, TYPE_FRAME);
  });
  CallFre(1, Note('s'));
  Frames(120);
  // A time timer notes the frame before its own, since the index has not moved on yet.
  EXPECT_EQ(log, "f1 t1 s59 s119 ");
}

TEST_F(Timers, PausesNestAndTakeEffectFromTheNextFrame) {
  CallOnce(
      0, [] { PauseTag(SKILL_TAG), PauseTag(SKILL_TAG); }, BATTLE_TAG, TYPE_FRAME);
  CallFre(0, Note('s'), SKILL_TAG, TYPE_FRAME);
  Frames(3);
  // One resume undoes one of the two pauses, so frames 4 to 6 stay silent.
  ResumeTag(SKILL_TAG);
  Frames(3);
  ResumeTag(SKILL_TAG);
  Frames(1);
  EXPECT_EQ(log, "s1 s7 ");
}

TEST_F(Timers, AScaledTagRepeatsFromTheFrameItLastRan) {
  SetScale(BUFF_TAG, 2);
  // Three frames at double speed make 1.5, so it runs every second frame. Counting from the due
  // times 1.5, 3, 4.5 and 6 would give 2, 3, 5 and 6 instead.
  CallFre(0.05, Note('b'), BUFF_TAG, TYPE_FRAME);
  Frames(6);
  EXPECT_EQ(log, "b2 b4 b6 ");
}

TEST_F(Timers, AnErrorEndsTheFrameTimersOfThatFrameButOnlyOneTimeTimer) {
  const auto fail = [] { throw Error("broken timer"); };
  CallOnce(0, fail);
  CallOnce(0, Note('t'));
  CallOnce(0, fail, BATTLE_TAG, TYPE_FRAME);
  // The 2.5 frames count as two, so this runs in frame 2, beside the timer that the error held
  // over from frame 1.
  CallOnce(2.5 / 60, Note('l'), BATTLE_TAG, TYPE_FRAME);
  CallOnce(0, Note('f'), BATTLE_TAG, TYPE_FRAME);
  Frames(3);
  EXPECT_EQ(log, "t0 f2 l2 ");
  EXPECT_EQ(TakeErrors().size(), 2);
  EXPECT_EQ(CountTimers(), 0);
}

TEST_F(Timers, ATimedChainKeepsToItsGridUntilItsOwnerGoes) {
  now += 0.5;
  const auto owner = New<clsObject>();
  // The grid began 7 seconds ago in steps of 10, so its next point is 3 seconds ahead: frame 180,
  // noted as 179. The one after would come at 13 seconds, but the owner is released at 5.
  ObjOnTimeCallFre(owner.get(), TIME::GetTimeNow() - 7, 10, Note('c'));
  Seconds(5);
  owner->Release();
  Seconds(20);
  EXPECT_EQ(log, "c179 ");
}

}  // namespace
}  // namespace tormelix::TIMER
