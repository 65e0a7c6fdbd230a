/*
 * Puts a long notice, a prompt, a tip and the loading mask on the screen in turn and checks which
 * of them can be seen.
 */
#include "support/screen_test.h"
#include "ui/window/loading_mask.h"
#include "ui/window/msg_box.h"

namespace tormelix {
namespace {

using MessageWindowsTest = ScreenTest;

TEST_F(MessageWindowsTest, BoxesTipsAndTheLoadingMaskTakeTurnsOnTheScreen) {
  std::string notice;
  for (int line = 1; line <= 9; ++line)
    notice += fmt::format("第{}条：舰队将在维护结束后重新出发，请各位舰长提前返回母港。\n", line);
  MSG_BOX::Info("公告", notice);
  Drag("ui_msg_box_modal:bg.scrollview", "ui_msg_box_modal:bg.title");
  Shot("long_message.png");
  Tap("ui_msg_box_modal:bg.btn1_bg.btn_ok");

  bool accepted = false;
  MSG_BOX::Prompt("提示", "是否花费 50 晶矿购买 120 点动力？", MSG_BOX::OnOk([&] { accepted = true; }));
  Shot("prompt.png");
  MSG_BOX::CreateTips("动力不足");
  // The tip hides the prompt without answering it.
  EXPECT_FALSE(IsShown("ui_msg_box_modal:bg"));
  Shot("tip.png");

  const auto mask = LOADING_MASK_WINDOW::Create();
  mask->Lock();
  Frames(40);
  EXPECT_FALSE(IsShown("ui_msg_box_modeless:bg") || IsShown("ui_msg_box_modal:bg"));
  Shot("loading.png");
  mask->Unlock();
  // The prompt is back after the mask is unlocked, and its callback still works: accepted turns
  // true only through this tap.
  Tap("ui_msg_box_modal:bg.btn2_bg.btn_ok");
  EXPECT_TRUE(accepted);
}

}  // namespace
}  // namespace tormelix
