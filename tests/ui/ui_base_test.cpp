/*
 * Covers the base that windows and panels are built on: wrappers around engine nodes, node pools,
 * the scene stack, layouts, click locks, shared shaders and red dots. A wrapper and its node have
 * separate lifetimes, and many of the tests drop one of the two and look at what became of the
 * other. Hooks and callbacks write to a log, whose order is compared. Pools and locks expire with
 * frames or seconds, so the steps that advance time belong to what is tested.
 */
#include <gmock/gmock.h>

#include "core/hook.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "support/ui_test.h"
#include "ui/layer.h"
#include "ui/reddot.h"

namespace tormelix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;
using UI_BASE::clsUIBase;

const std::string kBlank = "publish/ui_blank_panel.json";

struct clsOnlyPanel : clsUIBase, Singleton<clsOnlyPanel> {
  clsOnlyPanel() : clsUIBase({.jsonPath = kBlank}) {}
};

class UiBaseTest : public UiTest {
 protected:
  std::shared_ptr<clsUIBase> Panel() { return New<clsUIBase>({.jsonPath = kBlank, .parent = &canvas}); }

  engine::Node& canvas = SCENE::GetRunningScene()->Canvas(SCENE::CANVAS_UI);
  std::vector<std::string> log;
};

// The log runs on through both passes, so a single set of three entries also proves that the pass
// without node events was silent.
TEST_F(UiBaseTest, AWrapperHearsItsNodeOnlyWithNodeEventsOn) {
  for (const bool on : {false, true}) {
    const auto layer = LAYER::Create();
    layer->EnableNodeEvent(on);
    layer->SetAutoRelease(true);
    layer->SetEnterHook("k", [&] { log.push_back("enter"); });
    layer->SetExitHook("k", [&] { log.push_back("exit"); });
    layer->SetCleanupHook("k", [&] { log.push_back("cleanup"); });
    Frames(1);
    layer->AddTo(canvas);
    EXPECT_EQ(PROTO::GetObjByCProto(canvas.GetChildren().back().get()), layer);
    layer->RemoveFromParent();
    Frames(1);
    // Without node events the wrapper doesn't learn that its node has left, so auto release can't
    // act. The node is gone in both passes, and asking for it throws.
    EXPECT_EQ(layer->IsReleased(), on);
    EXPECT_FALSE(layer->IsValid());
    EXPECT_THROW(layer->GetCProto(), Error);
  }
  EXPECT_THAT(log, ElementsAre("enter", "exit", "cleanup"));
}

TEST_F(UiBaseTest, ThePoolHandsOutTheLastFreedNodeUntilTheSweep) {
  const auto take = [] { return PROTO::GetCProtoByKey("p", "k", [] { return GetDirector().Make(); }); };
  engine::NodePtr a = take(), b = take();
  // b is freed twice but must be pooled once; otherwise the second take below would return b again
  // instead of a. The node freed last comes out first.
  for (const auto& node : {a, b, b}) PROTO::FreeCProtoByKey("p", "k", *node);
  EXPECT_EQ(take(), b);
  EXPECT_EQ(take(), a);
  PROTO::FreeCProtoByKey("p", "k", *a);
  // The exchanges give up the test's own references, so what survives the sweep is held elsewhere.
  // The pooled node a is dropped after a second, while b, still handed out, is kept.
  const std::weak_ptr freed = std::exchange(a, {}), inUse = std::exchange(b, {});
  Seconds(1.1);
  EXPECT_TRUE(freed.expired() && !inUse.expired());
}

TEST_F(UiBaseTest, PoppingReleasesASceneAndReplacingDoesNot) {
  const auto first = SCENE::GetRunningScene(), second = New<SCENE::clsScene>(), third = New<SCENE::clsScene>();
  const auto layer = Ref(&third->GetOrCreateLayer(SCENE::CANVAS_UI));
  EXPECT_EQ(layer->GetCProto().GetZOrder(), 200);
  HOOK::AddHook(HOOK::HookType::ReleaseScene, "test", [&](clsObject& scene) {
    // Logs only if the scene's layer has already been released while the scene itself can still be
    // found by its id. A change in that order leaves the log empty.
    if (layer->IsReleased() && SCENE::GetSceneByObjectId(scene.GetOId())) log.push_back("in order");
  });
  SCENE::PushScene(*second);
  SCENE::ReplaceScene(*third, 0.5);
  // The first scene waits below the third, yet the size is 1: the replacement took the second
  // scene's place and added nothing.
  EXPECT_EQ(SCENE::GetSceneStackSize(), 1);
  SCENE::PopScene();
  EXPECT_EQ(SCENE::GetRunningScene(), first);
  // The replaced scene stays registered, whereas the popped one is gone. The one log entry shows
  // that the release hook ran for the popped scene alone.
  EXPECT_EQ(SCENE::GetSceneByObjectId(second->GetOId()), second);
  EXPECT_EQ(SCENE::GetSceneByObjectId(third->GetOId()), nullptr);
  EXPECT_THAT(log, ElementsAre("in order"));
}

TEST_F(UiBaseTest, ASingletonFindsItsTreeOnlyWithinTheSecond) {
  EXPECT_NE(&Panel()->GetCProto(), &Panel()->GetCProto());
  // Iterates over a copy, because releasing a panel takes its node out of the canvas's own list.
  for (const auto& child : std::vector(canvas.GetChildren())) PROTO::GetObjByCProto(child.get())->Release();

  // Returns the tag found on the panel's node, then marks the node with 7 and releases the panel.
  // A later call that returns 7 has therefore been given the same node tree again.
  const auto tagFound = [] {
    const auto panel = clsOnlyPanel::GetInstance();
    const int tag = panel->GetCProto().GetTag();
    panel->GetCProto().SetTag(7);
    panel->Release();
    return tag;
  };
  tagFound();
  Frames(5);
  EXPECT_EQ(tagFound(), 7);
  // After a second the kept tree has been dropped and the next instance loads a new one, without
  // the mark.
  Seconds(1);
  EXPECT_NE(tagFound(), 7);
  EXPECT_THAT(printed, testing::Contains(HasSubstr("autorelease:" + kBlank)).Times(1));
}

TEST_F(UiBaseTest, ChildObjectsGoWithTheirOwnerUnlessRetained) {
  const auto panel = Panel();
  // A path has to start at the panel's top node, so the bare name finds nothing. The lookup
  // returns null, while the setter throws an error that names both the layout and the path.
  EXPECT_EQ(panel->GetChildByPath("center"), nullptr);
  EXPECT_THAT([&] { panel->SetLabelText("panel.nope", "{}", 1); },
              ThrowsMessage<Error>(testing::AllOf(HasSubstr("ui_blank_panel"), HasSubstr("panel.nope"))));

  const auto plain = panel->AddChildByPath("panel.center", LAYER::Create());
  const auto retained = panel->AddChildByPath("panel.center", LAYER::Create());
  EXPECT_THAT([&] { panel->AddChildByPath("panel.center", plain); },
              ThrowsMessage<Error>(HasSubstr("can't add twice")));
  // Retain protects the child from being released when it is removed from its path. It doesn't cut
  // the tie to the panel, whose own release still takes both children.
  retained->Retain();
  panel->RemoveChildByPath("panel.center", retained.get());
  EXPECT_FALSE(retained->IsReleased() || plain->IsReleased());
  EXPECT_EQ(panel->Child("panel.center").GetChildren().size(), 1u);
  panel->Release();
  EXPECT_TRUE(retained->IsReleased() && plain->IsReleased());
}

TEST_F(UiBaseTest, ClicksAreLockedForAFrameAndStopWithTheRelease) {
  auto& plain = AddWidget<engine::Button>({200, 50});
  UI_BASE::SetTouchCb(plain, engine::TouchPhase::Ended, [&](const engine::Touch&) { log.push_back("touch"); });
  const auto panel = Panel();
  engine::Widget& button = panel->Child("panel.center");
  button.SetSize({60, 60});
  button.SetTouchable(true);
  panel->SetBtnClickedCB("panel.center", [&] { log.push_back("click"); });

  // The first tap clicks and locks clicks for the rest of the frame, so the second is dropped.
  // After the global lock the panel's button is dead for a frame, but the plain touch callback
  // isn't subject to the lock and logs its entry. The next frame brings the second click.
  Tap(button);
  Tap(button);
  Frames(1);
  UI_BASE::SetGlobalLock();
  Tap(button);
  Tap(plain);
  Frames(1);
  Tap(button);
  panel->Release();
  // Lets the lock of the last click run out, so that the silence of the final tap is due to the
  // release and not to the lock.
  Frames(1);
  Tap(button);
  EXPECT_THAT(log, ElementsAre("click", "touch", "click"));
}

TEST_F(UiBaseTest, TheScrollPercentageComparesTheContentAsLaidOut) {
  // With a view of 400 and a content of 1000 there are 600 to scroll, and 300 is half of that.
  // Content shorter than the view along the scroll direction gives 100, an exact fit gives 0, and
  // so does a view that scrolls both ways.
  const struct {
    engine::ScrollDirection direction;
    engine::Size content;
    double percentAt300;
  } cases[] = {
      {engine::ScrollDirection::Vertical, {100, 1000}, 50},   {engine::ScrollDirection::Vertical, {100, 300}, 100},
      {engine::ScrollDirection::Vertical, {100, 400}, 0},     {engine::ScrollDirection::Horizontal, {1000, 50}, 50},
      {engine::ScrollDirection::Horizontal, {250, 400}, 100}, {engine::ScrollDirection::Both, {1000, 1000}, 0},
  };
  for (const auto& [direction, content, percent] : cases) {
    auto& view = AddWidget<engine::ScrollView>({0, 0});
    view.SetDirection(direction);
    view.SetSize({400, 400});
    view.SetContentSize(content);
    EXPECT_EQ(UI_BASE::GetScrollPercentage(view, 300), percent) << content.width << "x" << content.height;
  }
}

TEST_F(UiBaseTest, ShaderProgramsAreSharedByKeyUntilTheAppReturns) {
  const SHADER::Program gray = SHADER::GetShaderByType(SHADER::TYPE_GRAY);
  EXPECT_THAT(gray->vertexFile, testing::EndsWith("normal.vsh"));
  EXPECT_EQ(SHADER::SetShaderProgram(canvas, SHADER::TYPE_GRAY), gray);
  EXPECT_NE(SHADER::GetShaderByType(SHADER::TYPE_GRAY, "other"), gray);
  // Returning to the foreground empties the shared store, so the same type and key now yield a new
  // program.
  HOOK::DoHook(HOOK::HookType::AppWillEnterForeground);
  EXPECT_NE(SHADER::GetShaderByType(SHADER::TYPE_GRAY), gray);
}

TEST_F(UiBaseTest, RedDotAncestorsHearOnlyOfTheirOwnChanges) {
  for (const char* key : {"Hero_list", "SSkill_list", "hero", "mainBall", "main_panel_root"}) {
    REDDOT::RegisterUpdateFunc(
        key, [&](std::string_view changed, bool on) { log.push_back(fmt::format("{}{}", on ? '+' : '-', changed)); });
  }
  const auto set = [&](std::string_view key, bool on) {
    REDDOT::SetActive(key, on);
    return std::exchange(log, {});
  };
  // The two list keys share the ancestor hero. The first to light up lights the whole chain; the
  // second finds it lit and reports itself alone. Turning one off leaves the chain lit by the
  // other, and the last one takes it down.
  EXPECT_THAT(set("Hero_list", true), UnorderedElementsAre("+Hero_list", "+hero", "+mainBall", "+main_panel_root"));
  EXPECT_THAT(set("Hero_list", true), IsEmpty());
  EXPECT_THAT(set("SSkill_list", true), ElementsAre("+SSkill_list"));
  EXPECT_THAT(set("Hero_list", false), ElementsAre("-Hero_list"));
  EXPECT_THAT(set("SSkill_list", false),
              UnorderedElementsAre("-SSkill_list", "-hero", "-mainBall", "-main_panel_root"));
  // An ancestor's state follows from its descendants, so setting it directly is refused, as is an
  // unknown key.
  EXPECT_THAT([&] { set("hero", true); }, ThrowsMessage<Error>("invalid key=hero"));
  EXPECT_THAT([&] { set("summon_role", true); }, ThrowsMessage<Error>("key=summon_role not found"));
}

TEST_F(UiBaseTest, AnOlderLayoutLeavesTheRedDotToTheNewerOne) {
  const auto draw = [](clsUIBase& panel, std::string_view key, bool on) {
    REDDOT::UpdateNodeStatusByKey(panel.Child("panel"), key, on);
  };
  REDDOT::SetActive("mail", true);
  const auto older = Panel(), newer = Panel();
  REDDOT::InitUIObj(*older, "main_panel_root", draw);
  // The second layout takes over the key. Removing the older one must not unregister the newer, or
  // its badge would stay visible once the mail is read.
  REDDOT::InitUIObj(*newer, "main_panel_root", draw);
  const engine::Node& badge = newer->Child<engine::Node>("panel.red_dot");
  EXPECT_TRUE(badge.IsVisible());
  older->RemoveFromParent();
  REDDOT::SetActive("mail", false);
  EXPECT_FALSE(badge.IsVisible());
}

}  // namespace
}  // namespace tormelix
