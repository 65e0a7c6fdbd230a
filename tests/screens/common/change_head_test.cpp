#include "account/auth.h"
#include "account/platform.h"
#include "content/messages/user_setting.h"
#include "net/network.h"
#include "player/user.h"
#include "screens/common/change_head_window.h"
#include "support/screen_test.h"

namespace tormelix {
namespace {

class ChangeHeadTest : public ScreenTest {
 protected:
  ChangeHeadTest() {
    PLATFORM::Register(mPLATFORM_SOLBRIN, {.uuid = "captain", .password = "hunter2"}, {});
    Settle();
    AUTH::GetHost();
    Settle();
    AUTH::UserLogin(1);
    WaitUntil([] { return USER::GetInstance() != nullptr; }, "the player");
  }
};

TEST_F(ChangeHeadTest, AnOrdinaryHeadIsTakenAndAVipHeadRefused) {
  USER_CHANGEHEAD_WINDOW::Open();
  Wheel("ui_main_change_photo:panel.scrollview", -100);
  Frames(60);
  EXPECT_FALSE(IsShown("ui_main_change_photo:panel.more"));
  Tap("640,140");
  Expect("ui_msg_box_modeless:", "此头像到达VIP1才能使用！");
  Shot("change_head.png");

  Wheel("ui_main_change_photo:panel.scrollview", 100);
  Frames(60);
  Tap("ui_main_changephoto_headicon@8:btn_head");
  WaitGone("ui_main_change_photo:");
  Settle();
  EXPECT_EQ(USER::GetPlayer().GetHeadId(), 8);

  for (const int notAllowed : {30, 9999}) NETWORK::Send(msg::user_setting::ChangeHead{notAllowed});
  Settle();
  EXPECT_EQ(USER::GetPlayer().GetHeadId(), 8);
}

}  // namespace
}  // namespace tormelix
