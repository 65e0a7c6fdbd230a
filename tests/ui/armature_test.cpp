/*
 * Checks on which step of the runtime an animation's callbacks land, and how pauses, clip
 * switches, release and pooling change that. The fixture writes a one-bone skeleton and replaces
 * both armature tables, so the expected steps follow from the marks set here. Note logs a call as
 * "hit@29", counted from firstFrame; tests advance with Frames, then mostly compare the whole log,
 * so an extra or late call fails too.
 */
#include "ui/armature.h"

#include <gmock/gmock.h>

#include "base/disk.h"
#include "core/import.h"
#include "engine/sprite.h"
#include "support/ui_test.h"
#include "ui/animate_sprite.h"

namespace tormelix {
namespace {

using testing::ElementsAre;

class ArmatureTest : public UiTest {
 protected:
  ArmatureTest() {
    home.Write("doll.json", R"({"bones": [{"name": "hand", "x": 10, "y": 20}], "animations": {
        "cast": {"duration": 30}, "charge": {"duration": 20}, "idle": {"duration": 4}}})");
    GetDirector().GetResources().SetSearchPaths({home.Path(), "res", "res/publish"});
    GImport<ArmatureTable>();
    GImport<ArmatureInfoTable>();
    GReimport(ArmatureTable::kPath, R"({"Armature": {"doll": {"Path": "doll.json"}}})");
    // A mark f lands on step 1 + (f - 1) / scale: at 0.5 the cast's hit, 15, comes on step 29 and
    // its duration, 30, on step 59.
    GReimport(ArmatureInfoTable::kPath, R"({"doll": {
        "cast": {"duration": 30, "scale": 0.5, "event": {"pre": [4], "hit": [15], "post": [28]}},
        "charge": {"duration": 20, "scale": 1, "event": {"forwardA": [2], "forwardB": [5], "pre": [7], "hit": [9], "post": [12]}},
        "idle": {"duration": 4, "scale": 1, "event": {}}}})");
    doll = ARMATURE::Create("doll");
    doll->AddTo(SCENE::GetRunningScene()->Canvas(SCENE::CANVAS_MAIN));
    firstFrame = TIMER::GetMainFrameIndex();
  }

  // Notes the step on which it is called.
  ARMATURE::Callback Note(std::string what) {
    return [this, what] { log.push_back(fmt::format("{}@{}", what, TIMER::GetMainFrameIndex() - firstFrame)); };
  }

  void PlayByFrame(std::string_view name, int loop) {
    doll->Play({.name = name,
                .loop = loop,
                .typeFrame = true,
                .onStop = Note("stop"),
                .onEnd = Note("end"),
                .onEvent = {{"mainA", Note("A")}, {"hit", Note("hit")}, {"mainB", Note("B")}}});
  }

  std::shared_ptr<ARMATURE::clsArmature> doll;
  int64_t firstFrame = 0;
  std::vector<std::string> log;
};

TEST_F(ArmatureTest, EventsFireOnExactSteps) {
  PlayByFrame("cast", 1);
  // The cast is already playing and no restart is asked for, so the five rounds are not taken up.
  // Stop is logged at 99, when the restart displaces the play, and not at its end.
  PlayByFrame("cast", 5);
  EXPECT_EQ(doll->GetCurrentAnimationDuration(), 59);
  Frames(99);
  doll->Play({.name = "cast", .restart = true});
  EXPECT_THAT(log, ElementsAre("A@7", "hit@29", "B@55", "end@59", "stop@99"));
}

// After B on step 55 the clip goes back to step 8, just past A, so the next hit comes 21 steps on,
// at 76.
TEST_F(ArmatureTest, AClipRepeatsFromJustAfterItsStartEvent) {
  PlayByFrame("cast", 2);
  Frames(200);
  EXPECT_THAT(log, ElementsAre("A@7", "hit@29", "B@55", "hit@76", "B@102", "end@106"));
}

TEST_F(ArmatureTest, AnAnimationWithoutMarksRepeatsWhole) {
  PlayByFrame("idle", 3);
  Frames(20);
  EXPECT_THAT(log, ElementsAre("A@1", "B@4", "A@5", "B@8", "A@9", "B@12", "end@12"));
}

TEST_F(ArmatureTest, AnApproachRepeatsUntilTheClipIsSwitchedBack) {
  PlayByFrame("charge", 1);
  // With 0 the forward clip repeats without limit and holds the play short of mark 7. After the
  // switch at step 50, the marks 7, 9, 12 and 20 each come 45 steps late.
  doll->SetCb("forwardA", [&] { doll->SwitchClip("forward", 0); });
  Frames(50);
  doll->SwitchClip("main", 1, true);
  Frames(50);
  EXPECT_THAT(log, ElementsAre("A@52", "hit@54", "B@57", "end@65"));
}

TEST_F(ArmatureTest, PausesAreCountedAndTheTimeScaleShortensThePlay) {
  doll->Pause();
  doll->SetTimeScale(2);
  PlayByFrame("cast", 1);
  doll->Pause(2);
  // One Resume does not yet free the doll, so ten steps pass in silence. The time scale 2 then
  // cancels the table's 0.5, and each mark lands at its own number plus 10.
  doll->Resume();
  Frames(10);
  doll->Resume();
  Frames(40);
  EXPECT_THAT(log, ElementsAre("A@14", "hit@25", "B@38", "end@40"));
}

TEST_F(ArmatureTest, AnOldStepLeavesThePlayThatItsCallbackStartedAlone) {
  // With one round, the step that calls mainB also ends the idle; with three, the idle would go
  // round again.
  for (const int loop : {1, 3}) {
    doll->Play(
        {.name = "idle", .loop = loop, .typeFrame = true, .onEvent = {{"mainB", [&] { PlayByFrame("cast", 1); }}}});
    Frames(4);
    log.clear();
    firstFrame = TIMER::GetMainFrameIndex();
    Frames(70);
    EXPECT_THAT(log, ElementsAre("A@7", "hit@29", "B@55", "end@59")) << loop;
  }
}

TEST_F(ArmatureTest, AReleaseInMidStepIsSilentAndPoolsTheFigure) {
  PlayByFrame("idle", 1);
  const engine::Node* figure = &doll->GetCProto();
  doll->GetCProto().SetScale(-1, 2);
  doll->GetCProto().SetOpacity(9);
  EXPECT_EQ(doll->GetBoneOffset("hand"), (engine::Vec2{-10, 40}));
  EXPECT_EQ(doll->GetBoneOffset("tail"), std::nullopt);
  doll->SetCb("mainB", [&] { doll->Release(); });
  Frames(9);
  EXPECT_THAT(log, ElementsAre("A@1"));
  EXPECT_FALSE(doll->IsValid());

  EXPECT_EQ(&ARMATURE::Create("doll")->GetCProto(), figure);
  EXPECT_EQ(figure->GetOpacity(), 255);
  // Pooling restores the opacity but keeps the mirrored scale.
  EXPECT_EQ(figure->GetScale().x, -1);
  EXPECT_THROW(ARMATURE::Create("nobody"), Error);
}

TEST_F(ArmatureTest, AnEngineDrivenPlayEndsOnlyWhenItPlaysOnce) {
  doll->Play({.name = "idle", .loop = 2, .onEnd = Note("end")});
  Frames(60);
  EXPECT_TRUE(log.empty());
  doll->Play({.name = "idle", .restart = true, .onEnd = Note("end")});
  Frames(60);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(ArmatureTest, AFrameAnimationHoldsItsLastPicture) {
  home.Write("sheet.plist",
             R"({"image": "publish/ui/common/card.png", "frames": {"a": [0, 0, 1, 1], "b": [0, 0, 2, 2]}})");
  const auto sprite = ANIMATE_SPRITE::Create("sheet.plist", {"a", "b"});
  const size_t timers = TIMER::CountTimers();
  sprite->Play({2, 1, 2});
  // Picture numbers count from 1, and the first shows before any frame has passed.
  for (const double width : {2, 1, 2, 2}) {
    EXPECT_EQ(sprite->GetSize().width, width);
    Frames(1);
  }
  EXPECT_EQ(TIMER::CountTimers(), timers);
}

}  // namespace
}  // namespace tormelix
