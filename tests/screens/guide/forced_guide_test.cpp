// The forced guide's chains on the screens of a logged-in player.
#include "screens/guide/guide_test.h"

namespace tormelix {
namespace {

TEST_F(GuideTest, LeavingAStepDropsTheHookThatWaitedOnIt) {
  LogIn([](UserSaveData& save) { save.CurrentNewbieEvent = "LotteryGold"; });
  NEWBIE::eventProgressDisplay(GUIDE_STEP::LotteryGold);
  EXPECT_TRUE(HOOK::HasStepHook(GUIDE_STEP::LotteryGold_1, "UniqLotteryGold_1Key"));
  Tap("640,300");  // The dialogue's close shows its next, a dialogue too.
  Settle();
  EXPECT_EQ(NEWBIE::GetCurrentStep(), "LotteryGold_1");
  Tap("640,300");
  Settle();
  EXPECT_EQ(NEWBIE::GetCurrentStep(), "LotteryGold_2");
  EXPECT_FALSE(HOOK::HasStepHook(GUIDE_STEP::LotteryGold_1, "UniqLotteryGold_1Key"));
}

// Once the forced guide is over, a hook of it left waiting moves it on only from a step with a next: the end of a chain
// is not told to the server again.
TEST_F(GuideTest, AFinishedForcedGuideTellsNoChainsEndAgain) {
  LogIn();
  NEWBIE::eventProgressDisplay(GUIDE_STEP::LotteryGold);
  NEWBIE::eventProgressDisplay(GUIDE_STEP::FirstBattle_BattleStart1);
  Settle();
  HOOK::DoStep(GUIDE_STEP::LotteryGold_1);
  EXPECT_FALSE(NETWORK::IsAwaitingReply());
}

// Equipped, the captain's lesson goes on to the next planet, which the camp still covers: the camp's close button is
// lit until the camp is closed, and then the planet.
TEST_F(MainSceneTest, TheCampOverTheNextPlanetIsLitToClose) {
  Arrive([](UserSaveData& save) {
    save.CurrentNewbieEvent = "ThirdBattle";
    SetTracks(save, {.Normal = {.Progress = 10102}});
  });
  UNIVERSE::EnterGameplayScene({.CutScene = true, .DoTouch = "CHAPTER_LAYER"});
  Tap("ui_paotu_pass_1:map.btn_tianyingzuo");
  Wait("ui_paotu_tianyingzuo:galaxy_panel.btn_fight_3");
  const auto pressAt = [] {
    const engine::Node* press = MASK_WIDGET::GuideCanvas().FindChildByTag(MASK_WIDGET::ARMATURE_PRESS_TAG);
    return press ? std::optional(press->GetPosition()) : std::nullopt;
  };
  // Where the step lights the planet, without the camp.
  NEWBIE::eventProgressDisplay(GUIDE_STEP::ThirdBattle_4);
  Frames(30);
  const std::optional<engine::Vec2> planet = pressAt();
  ASSERT_TRUE(planet);
  MASK_WIDGET::RemovePieces();
  SUMMON_CAMP_WINDOW::Open();
  Wait("ui_summon_camp:btn_close");
  NEWBIE::eventProgressDisplay(GUIDE_STEP::ThirdBattle_4);
  Frames(30);
  // The ring may stand off the button's middle, clear of the words beside it, but always on the button.
  const std::optional<engine::Vec2> onClose = pressAt();
  ASSERT_TRUE(onClose);
  EXPECT_TRUE(drive::Target("ui_summon_camp:btn_close").Find(GetDirector())->GetWorldBounds().Contains(*onClose));
  EXPECT_NE(MASK_WIDGET::GuideCanvas().FindChildByTag(MASK_WIDGET::ARMATURE_ARROW_TAG), nullptr);
  Tap("ui_summon_camp:btn_close");
  WaitGone("ui_summon_camp:");
  Frames(30);
  EXPECT_EQ(pressAt(), planet);
}

}  // namespace
}  // namespace tormelix
