/*
 * Logs in, opens the window for choosing a head and checks the three outcomes: a head above the
 * player's VIP level brings a tip, an ordinary one is saved and closes the window, and a request
 * sent without the window changes nothing when the head is not allowed.
 */
#include "content/messages/user_setting.h"
#include "net/network.h"
#include "player/user.h"
#include "screens/common/change_head_window.h"
#include "support/logged_in_test.h"

namespace tormelix {
namespace {

class ChangeHeadTest : public LoggedInTest {
 protected:
  ChangeHeadTest() { LogIn(); }
};

TEST_F(ChangeHeadTest, AnOrdinaryHeadIsTakenAndAVipHeadRefused) {
  USER_CHANGEHEAD_WINDOW::Open();
  Wheel("ui_main_change_photo:panel.scrollview", -100);
  Frames(60);
  EXPECT_FALSE(IsShown("ui_main_change_photo:panel.more"));
  Tap("640,140");
  Expect(kTip, "此头像到达VIP1才能使用！");
  Shot("change_head.png");

  Wheel("ui_main_change_photo:panel.scrollview", 100);
  Frames(60);
  Tap("ui_main_changephoto_headicon@8:btn_head");
  WaitGone("ui_main_change_photo:");
  Settle();
  EXPECT_EQ(USER::GetPlayer().GetHeadId(), 8);

  // Goes straight to the network layer, so the refusal cannot come from the window's own check.
  // The head must still be 8.
  for (const int notAllowed : {30, 9999}) NETWORK::Send(msg::user_setting::ChangeHead{notAllowed});
  Settle();
  EXPECT_EQ(USER::GetPlayer().GetHeadId(), 8);
}

}  // namespace
}  // namespace tormelix
