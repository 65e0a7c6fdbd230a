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

}  // namespace
}  // namespace tormelix
