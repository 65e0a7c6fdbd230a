/*
 * Checks the node tree and the director that steps it: child order, coordinates, notices, cloning,
 * scene changes, pausing and time. Most tests hang nodes on the running scene, advance it by
 * frames, then compare positions or the shared log that handlers and actions write to. Sixty
 * frames make one second, so a move of 60 in a second covers 1 a frame. Several tests destroy
 * nodes from inside callbacks, where a plain reference dies with the last handle.
 */
#include "engine/action.h"
#include "engine/engine_test.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"

namespace tormelix::engine {
namespace {

class NodeTest : public EngineTest {
 protected:
  // A node that is already on the running scene has had its enter notice by now, so its log starts
  // with whatever comes next.
  void LogNotices(Node& node, const std::string& name) {
    node.SetNoticeHandler([this, name](Notice notice) {
      // The names are indexed by the value of the notice, so they must stay in the order of the
      // Notice enumerators.
      constexpr const char* kNames[] = {" enter", " finished", " exit", " cleanup"};
      log_.push_back(name + kNames[static_cast<int>(notice)]);
    });
  }
};

TEST_F(NodeTest, KeepsChildrenByZOrderThenArrival) {
  for (const auto& [tag, z] : {std::pair{1, 5}, {2, -1}, {3, 5}, {4, 0}}) scene_->AddChild(director_.Make(), z, tag);
  const auto tags = [&] {
    std::vector<int> order;
    for (const NodePtr& child : scene_->GetChildren()) order.push_back(child->GetTag());
    return order;
  };
  scene_->FindChildByTag(2)->SetZOrder(5);
  EXPECT_THAT(tags(), ElementsAre(4, 1, 3, 2));
  // A child that changes its z order comes after those that already have it, raised or lowered.
  scene_->FindChildByTag(3)->SetZOrder(0);
  EXPECT_THAT(tags(), ElementsAre(4, 3, 1, 2));
  scene_->FindChildByTag(4)->SetZOrder(5);
  EXPECT_THAT(tags(), ElementsAre(3, 1, 2, 4));
  // A node that has a parent can't be added again, and a node can't go beneath its own child,
  // which would close a circle.
  EXPECT_THROW(scene_->AddChild(scene_->GetChildren()[0]), Error);
  EXPECT_THROW(scene_->GetChildren()[0]->AddChild(scene_), Error);
}

// Among siblings of one z order, each one moved or removed is that one, however the others have shifted it; in a copy
// too.
TEST_F(NodeTest, FindsEachOfManySiblingsOfOneZOrder) {
  Node& parent = AddTo(*scene_);
  // Tag 6 starts alone at z order 0, in front of the five others in the list, so raising it to 1
  // sends it past all of them to the end.
  for (int tag = 1; tag <= 6; ++tag) parent.AddChild(director_.Make(), tag == 6 ? 0 : 1, tag);
  const auto tags = [](const Node& node) {
    std::vector<int> order;
    for (const NodePtr& child : node.GetChildren()) order.push_back(child->GetTag());
    return order;
  };
  parent.FindChildByTag(6)->SetZOrder(1);
  parent.FindChildByTag(2)->SetZOrder(0);
  parent.FindChildByTag(2)->SetZOrder(1);
  EXPECT_THAT(tags(parent), ElementsAre(1, 3, 4, 5, 6, 2));
  parent.RemoveChildByTag(4);
  parent.FindChildByTag(1)->RemoveFromParent();
  EXPECT_THAT(tags(parent), ElementsAre(3, 5, 6, 2));

  // The copy starts as 3, 5, 6, 2. Lowering and raising 5 moves it to the end, and removing 6
  // leaves 3, 2, 5, while the source keeps its order.
  const NodePtr copy = parent.Clone();
  copy->FindChildByTag(5)->SetZOrder(0);
  copy->FindChildByTag(5)->SetZOrder(1);
  copy->RemoveChildByTag(6);
  EXPECT_THAT(tags(*copy), ElementsAre(3, 2, 5));
  EXPECT_THAT(tags(parent), ElementsAre(3, 5, 6, 2));
}

TEST_F(NodeTest, ConvertsThroughAnchorMirrorAndClockwiseRotation) {
  Node& parent = AddTo(*scene_);
  parent.SetPosition(100, 100);
  parent.SetRotation(90);
  Node& child = AddBox<Node>(parent, {10, 0, 20, 10});
  child.SetAnchor({0.5, 0.5});
  child.SetScale(-2, 1);
  // The point is 10 left of the child's anchor. The mirrored scale of -2 makes that 20 to the
  // right, and the child's position makes it (30, 0) in the parent. Turned 90 degrees clockwise
  // this is (0, -30), and the parent's position gives (100, 70).
  EXPECT_THAT(child.ToWorld({0, 5}), IsNear(100, 70));
  EXPECT_THAT(child.ToLocal({100, 70}), IsNear(0, 5));
  EXPECT_TRUE(child.HitTest({100, 90}));
  // A scale of zero can't be inverted, so the hit test has to answer false without converting the
  // point.
  child.SetScale(0);
  EXPECT_FALSE(child.HitTest({100, 90}));
}

TEST_F(NodeTest, SendsNoticesAndCleansUpOnlyWhenAsked) {
  const NodePtr node = director_.Make();
  LogNotices(AddTo(*node), "child");
  node->Run(act::MoveBy(1, {60, 0}));
  scene_->AddChild(node);
  // Without cleanup the action survives but stands still while the node is off the scene, so x is
  // still 0 after ten frames. Once back, the move goes on from there and reaches 10.
  node->RemoveFromParent(Cleanup::No);
  Frames(10);
  EXPECT_THAT(TakeLog(), ElementsAre("child enter", "child finished", "child exit"));
  EXPECT_EQ(node->GetPosition().x, 0);

  scene_->AddChild(node);
  Frames(10);
  node->RemoveFromParent();
  EXPECT_THAT(node->GetPosition(), IsNear(10, 0));
  EXPECT_EQ(log_.back(), "child cleanup");
  EXPECT_FALSE(node->HasActions());
}

TEST_F(NodeTest, SurvivesHandlersThatTearTheTreeDown) {
  const long before = director_.CountNodes();
  Node& parent = AddTo(*scene_);
  // Both handlers are set after their nodes entered, so nothing happens until the intruder's enter
  // notice takes the parent off the scene. The exit notice that follows makes this child empty the
  // parent while its children are still being told, and the sibling must get each notice once.
  AddTo(parent).SetNoticeHandler([&](Notice) { parent.RemoveAllChildren(); });
  LogNotices(AddTo(parent), "sibling");
  NodePtr intruder = director_.Make();
  intruder->SetNoticeHandler([&](Notice notice) {
    if (notice == Notice::Enter) parent.RemoveFromParent();
  });
  parent.AddChild(std::move(intruder));
  EXPECT_THAT(log_, ElementsAre("sibling exit", "sibling cleanup"));
  // The tree held the last handles, so the parent is gone by now and the reference to it must not
  // be used.
  EXPECT_EQ(director_.CountNodes(), before);
}

TEST_F(NodeTest, AStepPassesOverTheNodesThatItDestroysBeforeTheirTurn) {
  const long before = director_.CountNodes();
  const auto logEachStep = [this](Node& node, std::string name) {
    node.Run(act::Forever(act::Call([this, name] { log_.push_back(name); })));
  };
  Node& first = AddTo(*scene_);
  Node& doomed = AddTo(*scene_);
  logEachStep(doomed, "doomed");
  logEachStep(AddTo(doomed), "doomed child");
  logEachStep(AddTo(*scene_), "last");
  int calls = 0;
  // Only the tree holds these nodes, so the second call destroys the later sibling and then its own node.
  first.Run(act::Forever(act::Call([&] {
    if (++calls < 2) return;
    scene_->RemoveChild(doomed);
    first.RemoveFromParent();
  })));
  Frames(3);
  // The first frame logs all three nodes. In the second, the first node's call removes the doomed
  // branch before its turn, so "last" is alone from then on.
  EXPECT_THAT(log_, ElementsAre("doomed", "doomed child", "last", "last", "last"));
  EXPECT_EQ(director_.CountNodes(), before + 1);
}

// A parent keeps its own note of which children sleep, which must follow each child through moves and removals.
TEST_F(NodeTest, ASleepingBranchWakesForAnActionDeepInsideWhereverItMoved) {
  Node& before = AddTo(*scene_);
  Node& branch = AddTo(*scene_);
  Node& leaf = AddTo(AddTo(branch));
  AddTo(*scene_);
  Frames(1);
  // The new z order moves the branch behind its sibling, and the removal then shifts it forward
  // again, so a stale index would wake the wrong child.
  branch.SetZOrder(3);
  scene_->RemoveChild(before);
  int calls = 0;
  leaf.Run(act::Forever(act::Call([&] { ++calls; })));
  Frames(2);
  EXPECT_EQ(calls, 2);
}

TEST_F(NodeTest, ClonesLooksDeeplyButNoCallbacks) {
  ListView& list = AddBox<ListView>(*scene_, {0, 0, 100, 100});
  Button& button = AddBox<Button>(list, {0, 0, 100, 150});
  button.SetName("ok");
  button.SetText("yes");
  button.Attached<int>() = 7;
  button.SetTouchHandler([&](Widget&, const Touch&) { log_.push_back("touched"); });

  const NodePtr copy = list.Clone();
  button.SetText("no");
  // The copy lies on top of the original in the same place, so the tap lands on the copied button.
  // An empty log shows that the handler was not copied.
  scene_->AddChild(copy);
  Tap({50, 50});
  EXPECT_EQ(input_.WidgetAt({50, 50}), copy->Find("ok"));
  EXPECT_EQ(copy->Get<Button>("ok").GetText(), "yes");
  EXPECT_EQ(copy->Get("ok").GetWorldBounds(), button.GetWorldBounds());
  EXPECT_EQ(copy->Get("ok").FindAttached<int>(), nullptr);
  EXPECT_THAT(log_, IsEmpty());
  // The copy has to measure its own content: 150 + 50 = 200, with the original still at 150.
  AddBox<Panel>(*copy, {0, 0, 100, 50});
  EXPECT_EQ(copy->Get<ListView>("").GetContentSize().height, 200);
  EXPECT_EQ(list.GetContentSize().height, 150);
}

TEST_F(NodeTest, ScenesChangeAtTheNextStepAndOnlyDiscardedOnesAreCleanedUp) {
  Stage& stage = director_.GetStage();
  const NodePtr battle = director_.Make();
  LogNotices(*scene_, "main");
  stage.Push(battle);
  // The push waits for the next step, so a handler set after it still hears the enter notice. The
  // main scene stays on the stack beneath, and so exits without cleanup.
  LogNotices(*battle, "battle");
  Frames(1);
  EXPECT_THAT(TakeLog(), ElementsAre("main exit", "battle enter", "battle finished"));
  stage.Pop();
  Frames(1);
  EXPECT_THAT(TakeLog(), ElementsAre("battle exit", "battle cleanup", "main enter", "main finished"));
}

TEST_F(NodeTest, AFadeSwapsHalfWayTakesNoTouchesAndOutlastsAPause) {
  const NodePtr next = director_.Make();
  Button& button = AddBox<Button>(*next, {0, 0, 100, 100});
  LogNotices(button, "button");
  director_.GetStage().Replace(next, 0.5);
  // Half a second is 30 frames, with the swap at the 15th: 14 frames are too few and 16 are
  // enough. The last 15 run while paused, and the fade must end all the same.
  Frames(14);
  EXPECT_THAT(log_, IsEmpty());
  Frames(2);
  EXPECT_THAT(TakeLog(), ElementsAre("button enter"));
  EXPECT_EQ(input_.WidgetAt({50, 50}), nullptr);
  director_.SetPaused(true);
  Frames(15);
  EXPECT_THAT(log_, ElementsAre("button finished"));
  EXPECT_EQ(input_.WidgetAt({50, 50}), &button);
}

TEST_F(NodeTest, TheLoopGoesOnPastErrorsAndStandsStillWhilePaused) {
  int frames = 0;
  // The callback reads this constant by reference, which works because it first runs in a later
  // step, when the value is set. It also removes itself while it is being called.
  const int once = director_.AddFrameCallback([&](double) {
    director_.RemoveFrameCallback(once);
    throw Error("in a frame");
  });
  director_.AddFrameCallback([&](double) { ++frames; });
  scene_->Run(act::Forever(act::Call([] { throw Error("in an action"); })));
  Frames(3);
  director_.SetPaused(true);
  Frames(3);
  EXPECT_EQ(frames, 3);
  // The paused frames don't reach the callback, so the count stays at 3. The failing action would
  // repeat at each step, yet its error is reported once.
  EXPECT_THAT(TakeErrors(), ElementsAre("in an action", "in a frame"));
}

TEST_F(NodeTest, TheResolutionPolicyKeepsOneSide) {
  Director director(machine_.AsPlatform({}, {960, 640}));
  director.SetDesignResolution({1280, 720}, ResolutionPolicy::FixedHeight);
  // The window's sides are as 3 to 2, so a fixed height of 720 gives a width of 1080, and a fixed
  // width of 1200 gives a height of 800.
  EXPECT_EQ(director.GetVisibleSize(), (Size{1080, 720}));
  director.SetDesignResolution({1200, 720}, ResolutionPolicy::FixedWidth);
  EXPECT_EQ(director.GetVisibleSize(), (Size{1200, 800}));
}

TEST_F(NodeTest, TheDirectorKnowsEveryLiveNodeAndTellsOfEachOneMade) {
  std::vector<const Node*> made;
  director_.SetMakeHook([&](Node& node) { made.push_back(&node); });
  const NodePtr kept = director_.Make<Button>();
  // Its handle is dropped at once, so this node must be missing from the live ones.
  director_.Make<Node>();
  const NodePtr copy = kept->Clone();
  director_.SetMakeHook({});
  // A clone is counted but not made.
  ASSERT_EQ(made.size(), 2U);
  EXPECT_EQ(made[0], kept.get());
  std::vector<const Node*> live;
  director_.ForEachNode([&](const Node& node) { live.push_back(&node); });
  EXPECT_EQ(static_cast<long>(live.size()), director_.CountNodes());
  EXPECT_THAT(live, testing::IsSupersetOf({kept.get(), copy.get(), scene_.get()}));
  EXPECT_THAT(live, testing::Not(testing::Contains(made[1])));
}

TEST_F(NodeTest, TheTimeScaleRunsActionsFaster) {
  Node& node = AddTo(*scene_);
  director_.SetTimeScale(2);
  node.Run(act::MoveTo(1, {60, 0}));
  // Thirty steps of a sixtieth of a second at double speed make up the whole second of the move.
  for (int step = 0; step < 30; ++step) director_.Step();
  EXPECT_THAT(node.GetPosition(), IsNear(60, 0));
}

}  // namespace
}  // namespace tormelix::engine
