/*
 * Drives the main scene's HUD by taps, touches, frames and clock jumps, and checks what it shows,
 * which guide steps it fires and where its buttons lead. Most tests begin with Arrive, which logs
 * in and builds the scene, and then reach widgets either by a "layout:path" string or through
 * hudChild. Movements take frames, so a test lets some pass before it reads a position or a count.
 * Windows, modes and the chat are replaced by callbacks registered in FEATURES, which must be in
 * place before the tap that opens them.
 */
#include "screens/main/hud/main_panel.h"

#include "core/host.h"
#include "core/step_hook.h"
#include "core/time.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/guide_targets.h"
#include "screens/main/hud/status_displays.h"
#include "screens/main/main_scene_test.h"

namespace tormelix {
namespace {

using testing::ElementsAre;

constexpr char kFlex[] = "ui_main:btn_panel.btn_flex";
constexpr char kBottomPanel[] = "ui_main:btn_panel.bottom_panel";

// Dereferences the current panel, so it may be called only once the scene has been loaded. It
// looks the child up anew on each call.
engine::Widget& hudChild(std::string_view path) { return MAIN_PANEL::GetInstance()->Child(path); }

using MainPanelTest = MainSceneTest;

TEST_F(MainPanelTest, ThePaletteFiresItsStepsOnceItStandsStill) {
  Arrive();
  engine::Widget& panel = hudChild("btn_panel.bottom_panel");
  // Taken before the first tap, since the open place is reckoned from it: one panel width further
  // left.
  const double closedX = panel.GetPosition().x;
  std::vector<double> placesAtStep;
  // Notes where the panel is at the moment the step fires, so a step fired in mid-slide would show
  // up as a wrong x.
  HOOK::AddStepHook(GUIDE_STEP::HeroUpGrade_2, "test", [&] { placesAtStep.push_back(panel.GetPosition().x); });
  FEATURES::Register(FEATURES::Window{"ITEM_WINDOW"}, [] {});
  FEATURES::Register(FEATURES::Window{"RANKING_LIST_WINDOW_EX"}, [] {});

  Tap(kFlex);
  Tap("ui_main:btn_panel.bottom_panel.btn_rank");
  Frames(30);
  EXPECT_TRUE(IsShown(kBottomPanel));
  Tap("ui_main:btn_panel.right_panel.btn_bag");
  WaitGone(kBottomPanel);

  // A reset in mid-opening fires nothing, and leaves the palette usable.
  Tap(kFlex);
  MAIN_PANEL::ResetPalette();
  Frames(30);
  EXPECT_FALSE(IsShown(kBottomPanel));
  Tap(kFlex);
  Frames(30);
  const double openX = closedX - panel.GetSize().width;
  // Two entries for three openings: the first and the last, both at the open place, and none for
  // the one that was reset.
  EXPECT_THAT(placesAtStep, ElementsAre(testing::DoubleNear(openX, 1e-6), testing::DoubleNear(openX, 1e-6)));
}

TEST_F(MainPanelTest, FollowsThePlayerIntoAModeAndBack) {
  Arrive();
  GoAwayAndReturn();
  Frames(40);
  // Counted after one full round trip, once things have settled, so that the second trip can be
  // held to the same number and anything it leaves behind shows.
  const size_t objects = CountObjects();

  Tap(kFlex);
  Frames(30);
  // The mode that GoAwayAndReturn registered still answers this tap, and gives LeaveMode its
  // callback.
  Tap("ui_main_task:btn_goto");
  Frames(2 * kFadeFrames);
  EXPECT_TRUE(IsShown(kFlex));
  EXPECT_FALSE(IsShown(kBottomPanel));
  EXPECT_FALSE(IsShown("ui_main:money_panel"));
  LeaveMode();
  EXPECT_TRUE(IsShown("ui_main:money_panel"));
  Expect("ui_main_task:btn_goto.desc", "天鹰座【普通】通关");
  EXPECT_EQ(CountObjects(), objects);

  Tap("ui_main:goto_task.btn_sub");
  WaitGone("ui_main_task:");
  Tap("ui_main:goto_task.btn_add");
  Wait("ui_main:goto_task.btn_sub");
  // The task list must have slid all the way back to x = 0, not merely be visible again.
  EXPECT_NEAR(hudChild("goto_task.panel").GetChildren().front()->GetPosition().x, 0, 1e-6);
}

TEST_F(MainPanelTest, ShowsWhatThePlayerHas) {
  USER::clsUser& user = Arrive();
  user.SetGold(123);
  user.SetCash(45);
  user.SetNickName("猎户舰队");
  EXPECT_EQ(TextOf("ui_main:money_panel.btn_jingkuang"), "123");
  EXPECT_EQ(TextOf("ui_main:money_panel.btn_ranqi"), "45");
  EXPECT_EQ(TextOf("ui_main:head_panel.name"), "猎户舰队");

  // The repeated true checks that a second event does not add a second effect; false must then
  // remove the one there is.
  for (const bool claimable : {true, true, false}) {
    user.DispatchEvent(USER::EVENT_ACHIEVEMENT_UPDATE, claimable);
    const auto isEffect = [](const engine::NodePtr& node) {
      return node->GetTag() == MAIN_PANEL::BIG_ACHIEVEMNET_CAN_RECEIVE_ARMATURE_TAG;
    };
    EXPECT_EQ(std::ranges::count_if(hudChild("btn_panel.btn_flex").GetChildren(), isEffect), claimable ? 1 : 0);
  }

  AdvanceClock(3600);
  Expect("ui_main:activity_panel.btn_online_rewards.time", "可领取!");
  EXPECT_TRUE(hudChild("activity_panel.btn_online_rewards").HasActions());
}

TEST_F(MainPanelTest, TheEnergyTipCountsDownWhileItIsHeld) {
  USER::clsUser& user = Arrive();
  engine::Input& input = GetDirector().GetInput();
  const engine::Vec2 button = hudChild("money_panel.btn_dongli").GetWorldBounds().Center();
  input.TouchBegan(button);
  Expect("ui_main_energy_tips:panel.count_down", "动力已满!");
  // The finger is lifted away from the button, and the tip must close all the same.
  input.TouchEnded({0, 0});
  EXPECT_FALSE(IsShown("ui_main_energy_tips:"));

  user.SetEnergy(10);
  // Leaves two seconds until the next unit of energy. With a unit of 300 seconds, say, the time is
  // set 298 seconds back; the tip counts to 0:00:01, then starts again at 0:04:59 as the energy
  // goes from 10 to 11.
  user.EditSaveData().EnergyTime = TIME::GetTimeNow() - user.GetEnergyUnitTime() + 2;
  input.TouchBegan(button);
  Expect("ui_main_energy_tips:panel.count_down", "0:00:01");
  Expect("ui_main_energy_tips:panel.count_down", fmt::format("0:{:02}:59", user.GetEnergyUnitTime() / 60 - 1));
  EXPECT_EQ(TextOf("ui_main:money_panel.btn_dongli.dongli"), fmt::format("11/{}", user.GetEnergyLimit()));
}

TEST_F(MainPanelTest, TheGuideFindsItsButtonsAndCanLockThem) {
  Arrive();
  using S = GUIDE_STEP;
  Overhear({S::UseEquip_2, S::NewJujishou_2, S::NewStarSkill_2, S::HeroEvolve_2, S::HeroUPStar_2, S::HeroUpGrade_2,
            S::HeroSkillUp_2, S::GetReward_1, S::StarskillUpGrade_1});
  const auto steps = {"UseEquip_2",    "NewJujishou_2", "NewStarSkill_2", "HeroEvolve_2",      "HeroUPStar_2",
                      "HeroUpGrade_2", "HeroSkillUp_2", "GetReward_1",    "StarskillUpGrade_1"};
  const auto hud = GUIDE_ANCHORS::Find(GUIDE_TARGETS::MainPanel::kLayout);
  ASSERT_TRUE(hud);
  const engine::Vec2 flex = hud->Child("btn_panel.btn_flex").GetWorldBounds().Center();
  // Locked first, then unlocked. The check at the top of the second pass proves that the locked
  // tap fired nothing; after it the one unlocked tap must fire all nine steps, in the order
  // listed.
  for (const bool enabled : {false, true}) {
    EXPECT_THAT(heard_, testing::IsEmpty());
    MAIN_PANEL::SetMainPanelTouchEnabled(enabled);
    Tap(fmt::format("{:.0f},{:.0f}", flex.x, flex.y));
    Frames(30);
  }
  EXPECT_THAT(heard_, testing::ElementsAreArray(steps));
}

TEST_F(MainPanelTest, TheChatTakesItsOpenersPlace) {
  constexpr char kOpener[] = "ui_main:chat_panel.btn_open";
  Arrive();
  FEATURES::BackCb closeChat;
  // The chat is handed the chat panel itself as its holder, and the callback that brings the
  // opener back. The test keeps that callback to close the chat by hand.
  FEATURES::Register(MAIN_PANEL::kChatWidget, [&](engine::Node& holder, FEATURES::BackCb backCb) {
    EXPECT_EQ(&holder, &hudChild("chat_panel"));
    closeChat = std::move(backCb);
  });
  Tap(kOpener);
  EXPECT_FALSE(IsShown(kOpener));
  closeChat();
  EXPECT_TRUE(IsShown(kOpener));
}

TEST_F(MainPanelTest, TheServiceButtonsLeadToTheForumToHelpAndBackToTheLogin) {
  Arrive();
  // A Windows build has neither page.
  GetHost().settings.platform = TargetPlatform::Mac;
  Tap("ui_main:gm_panel.btn_gm");
  // Button 2 opens the forum and button 3 the help page; the addresses are compared in the order
  // of these taps.
  for (const auto button : {"ui_main_gm_btn@2:btn_gm", "ui_main_gm_btn@3:btn_gm"}) Tap(button);
  EXPECT_THAT(GetOpenedUrls(), ElementsAre(testing::HasSubstr("/forum.php"), testing::HasSubstr("client.index.php")));
  Tap("ui_main_gm_btn@1:btn_gm");
  Frames(2);
  // Going back to the login also ends the session, so no user is left.
  EXPECT_FALSE(USER::GetInstance());
}

struct ChannelCase {
  std::string_view channel;
  // How many buttons the service panel holds; with 0 the HUD does not show the button that opens
  // it.
  size_t serviceButtons;
};

class ServicePanelTest : public MainSceneTest, public testing::WithParamInterface<ChannelCase> {
 protected:
  void SetUp() override {
    LogIn();
    // Set before the scene is loaded, so that the HUD is built with this channel already in the
    // settings.
    GetHost().settings.mCHANNEL_NAME = GetParam().channel;
    const auto scene = New<SCENE::clsScene>();
    SCENE::ReplaceScene(*scene);
    MAIN_SCENE::LoadUI(*scene);
  }
};

TEST_P(ServicePanelTest, OffersWhatTheChannelAllows) {
  GoAwayAndReturn();
  Frames(40);
  ASSERT_EQ(IsShown("ui_main:gm_panel.btn_gm"), GetParam().serviceButtons > 0);
  if (GetParam().serviceButtons == 0) return;

  Tap("ui_main:gm_panel.btn_gm");
  Wait("ui_main_gm:panel.btn_close");
  EXPECT_TRUE(IsShown(fmt::format("ui_main_gm_btn@{}:", GetParam().serviceButtons)));
  // The buttons are numbered from 1, so finding number n but not n + 1 fixes the count: for
  // mCHANNEL_UC, @1 is there and @2 is not.
  EXPECT_FALSE(IsShown(fmt::format("ui_main_gm_btn@{}:", GetParam().serviceButtons + 1)));
  Tap("ui_main_gm:panel.btn_close");
  WaitGone("ui_main_gm:");
  EXPECT_TRUE(IsShown("ui_main:gm_panel.btn_gm"));
}

// The channel's name becomes the suffix of the test's name, so it must be unique here and consist
// of letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Channels, ServicePanelTest,
                         testing::Values(ChannelCase{mCHANNEL_COMMON, 3}, ChannelCase{mCHANNEL_UC, 1},
                                         ChannelCase{mCHANNEL_XIAOMI, 0}),
                         [](const auto& each) { return std::string(each.param.channel); });

}  // namespace
}  // namespace tormelix
