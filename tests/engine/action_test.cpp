/*
 * Runs actions on one node and checks its values after an exact number of frames, 60 to the
 * second. Actions without duration write to the inherited log, which shows when a sequence or
 * repeat got to them.
 */
#include "engine/action.h"

#include "engine/engine_test.h"

namespace tormelix::engine {
namespace {

class ActionTest : public EngineTest {
 protected:
  Action Log(std::string text) {
    return act::Call([this, text] { log_.push_back(text); });
  }

  // The scene holds the node. Once an action has removed it, look at the scene and not at this
  // reference.
  Node& node_ = AddTo(*scene_);
};

TEST_F(ActionTest, CompoundsEndOnTheExactFrameWithExactValues) {
  const Action rise = act::MoveBy(0.2, {0, 40});
  // The parts take 0.2 and 0.5 seconds, since the parallel lasts as long as its longest: 42
  // frames. The same rise is used twice and adds 40 each time.
  node_.Run(act::Sequence({rise, act::Parallel({act::FadeOut(0.5), rise}), Log("done")}));
  Frames(41);
  EXPECT_THAT(log_, IsEmpty());
  Frames(1);
  EXPECT_THAT(log_, ElementsAre("done"));
  EXPECT_EQ(node_.GetPosition(), (Vec2{0, 80}));
  EXPECT_EQ(node_.GetOpacity(), 0);
  EXPECT_FALSE(node_.HasActions());
}

TEST_F(ActionTest, RepeatsCarryLeftoverTimeAndAnInstantOneCannotHang) {
  // A round takes 1.5 frames, so 60 frames make 40 rounds. Dropping the leftover half frame would
  // leave 30.
  node_.Run(act::Forever(act::MoveBy(0.025, {1, 0})));
  node_.Run(act::Repeat(act::ScaleBy(0.1, 2), 3));
  node_.Run(act::Forever(Log("turn")));
  Frames(60);
  EXPECT_THAT(node_.GetPosition(), IsNear(40, 0));
  EXPECT_EQ(node_.GetScale().x, 8);
  EXPECT_EQ(log_.size(), 60);
}

TEST_F(ActionTest, EachRoundOfARepeatPlaysItsPartsAfresh) {
  const Action round = act::Sequence(
      {act::Repeat(act::ScaleBy(0.05, 2), 2), act::Parallel({act::MoveBy(0.05, {10, 0}), Log("part")}), Log("round")});
  node_.Run(act::Repeat(round, 3));
  // A round takes 0.15 seconds, three of them 27 frames. Each doubles the scale twice, hence 4 * 4
  // * 4 = 64.
  Frames(30);
  EXPECT_EQ(node_.GetScale().x, 64);
  EXPECT_THAT(node_.GetPosition(), IsNear(30, 0));
  EXPECT_THAT(log_, ElementsAre("part", "round", "part", "round", "part", "round"));
  EXPECT_FALSE(node_.HasActions());
}

TEST_F(ActionTest, HalfWayValues) {
  node_.SetRotation(350);
  node_.Run(act::MoveBy(1, {100, 0}, act::EaseIn(2)));
  node_.Run(act::JumpTo(1, {25, 0}, 50));
  node_.Run(act::RotateTo(1, 30));
  node_.Run(act::TintTo(1, {55, 255, 255}));
  Frames(30);
  // Both moves add up: a quarter of 100 from the easing, half of 25 from the jump.
  EXPECT_NEAR(node_.GetPosition().x, 25 + 12.5, 0.1);
  EXPECT_NEAR(node_.GetPosition().y, 50, 1e-6);
  // From 350 to 30 the short way is 40 degrees forward; half of it ends at 370, which reads as 10.
  EXPECT_NEAR(node_.GetRotation(), 10, 1e-6);
  EXPECT_EQ(node_.GetColor(), (Color{155, 255, 255}));
}

TEST_F(ActionTest, NothingFollowsAStopOrARemovalFromInsideAnAction) {
  // The id is captured by reference and read when the action plays, after Run has returned it.
  const ActionId id = node_.Run(act::Sequence({act::Call([&] { node_.Stop(id); }), Log("after stop")}));
  node_.Run(act::Sequence({act::Delay(0.1), Log("removing"), act::RemoveSelf(), Log("after removal")}));
  node_.Run(act::Sequence({act::Delay(0.1), Log("other action")}));
  node_.SetPaused(true);
  Frames(10);
  EXPECT_TRUE(node_.IsRunning(id));
  node_.SetPaused(false);
  Frames(10);
  // The third sequence was due in the same frame, but the removal before it ended all actions of
  // the node.
  EXPECT_THAT(log_, ElementsAre("removing"));
  EXPECT_THAT(scene_->GetChildren(), IsEmpty());
}

}  // namespace
}  // namespace tormelix::engine
