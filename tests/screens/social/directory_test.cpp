/*
 * Checks that opening the directory window fires its guide step's hook, which has to be added
 * before the window opens.
 */
#include "core/hook.h"
#include "core/step_hook.h"
#include "screens/social/gameplay_overview.h"
#include "support/logged_in_test.h"

namespace tormelix {
namespace {

class DirectoryTest : public LoggedInTest {
 protected:
  DirectoryTest() { LogIn(); }
};

TEST_F(DirectoryTest, OpeningTellsTheGuidesStepWithItsKey) {
  int fired = 0;
  HOOK::AddStepHook(GUIDE_STEP::OpenShop_7, HOOK::WaitKey(GuideEngine::Level, GUIDE_STEP::OpenShop_7.Name()),
                    [&fired] { ++fired; });
  GAMEPLAY_OVERVIEW_WINDOW::Open();
  WaitUntil([&fired] { return fired > 0; }, "the directory's step");
  // The extra frames give a second firing time to show itself.
  Frames(30);
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace tormelix
