/*
 * Opens the shared windows one after another (mode rules, dialogue, input menu, option menu and
 * web view) and works them by taps and typing as a player would. Each case checks what the window
 * shows or hands back, and most go on until it has closed.
 */
#include "content/tables/common_rules_table.h"
#include "core/import.h"
#include "screens/common/common_rule_window.h"
#include "screens/common/common_talk_window.h"
#include "screens/common/input_menu.h"
#include "support/screen_test.h"
#include "ui/window/webview_window.h"

namespace tormelix {
namespace {

using CommonWindowsTest = ScreenTest;

TEST_F(CommonWindowsTest, EveryModesRulesFitTheirWindow) {
  for (const std::string tag : {"TianTi", "Zodiac", "BlackHole", "ColonyDefender", "Dipper"}) {
    COMMON_RULE_WINDOW::OpenByTagName(tag);
    Expect("ui_common_rule_panel:panel.title", GImport<CommonRulesTable>().Rules.At(tag).Title);
    Frames(10);
    Shot("rules_" + tag + ".png");
    // A reference into the open window, so it may be used only until the tap below closes that
    // window.
    const engine::Node& view = WINDOW_BASE::GetActivedWindow()->Child("panel.scrollview");
    EXPECT_EQ(view.GetChildren().size(), 4u);
    // Compares the width of each of the four blocks with the view, so text that runs past the side
    // fails and the tag names the mode.
    for (const auto& block : view.GetChildren()) EXPECT_LE(block->GetSize().width, view.GetSize().width) << tag;
    Tap("5,5");
    WaitGone("ui_common_rule_panel:");
  }
  // An unknown tag opens no window at all.
  COMMON_RULE_WINDOW::OpenByTagName("Nothing");
  EXPECT_FALSE(WINDOW_BASE::GetActivedWindow());
}

TEST_F(CommonWindowsTest, ATapLeadsToTheNextSpeaker) {
  using namespace COMMON_TALK_WINDOW;
  // Declared ahead of Open because the first line's callback holds it by reference and reads it at
  // the tap. That callback refills the same window, and the answer's own callback then closes it.
  const Line answer{"收到，全舰队准备迎战！", "publish/icons/photo/2101.png", TalkSide::Right,
                    &clsCommonTalkWindow::Close};
  Open({"舰长，前方星域发现虫群的踪迹。它们正在向殖民星球集结，我们必须赶在防线崩溃之前抵达。",
        "publish/icons/photo/1101.png", TalkSide::Left, [&](clsCommonTalkWindow& window) { window.Reset(answer); }});
  Expect("ui_newbie_talk:talk_panel.info_bg.text_left",
         "舰长，前方星域发现虫群的踪迹。它们正在向殖民星球集结，我们必须赶在防线崩溃之前抵达。");
  Shot("talk_left.png");
  Tap("ui_newbie_talk:img");
  Expect("ui_newbie_talk:talk_panel.info_bg.text_right", answer.DialogueContent);
  EXPECT_FALSE(IsShown("ui_newbie_talk:talk_panel.info_bg.model_left"));
  Shot("talk_right.png");
  Tap("640,100");
  WaitGone("ui_newbie_talk:");
}

TEST_F(CommonWindowsTest, TheInputMenuAnswersAfterItHasClosed) {
  const auto menu = INPUT_MENU::Create("保存队伍");
  menu->Append("TeamName", "队伍名称");
  menu->Append("Level", "等级", "10");
  INPUT_MENU::Values values;
  menu->SetConfirmCb([&](const INPUT_MENU::Values& typed) {
    // Values are taken over only if the menu has already closed. A callback that came too early
    // would leave the map empty and fail the comparison at the end.
    if (menu->GetHasClosed()) values = typed;
  });
  menu->Open();
  Frames(10);
  // Only the team name is typed; the level keeps the "10" it was appended with and must still be
  // among the answers.
  Type("ui_prompt_select_list@1:edit", "vanguard");
  Shot("input_menu.png");
  Tap("ui_prompt_select_button:btn_desc");
  EXPECT_EQ(values, (INPUT_MENU::Values{{"TeamName", "vanguard"}, {"Level", "10"}}));
}

TEST_F(CommonWindowsTest, AnOptionRunsAndClosesItsMenu) {
  const auto menu = MENU::Create("选择");
  int chosen = 0;
  // The option is captured by value, since the loop variable is gone by the time the button is
  // tapped.
  for (const int option : {1, 2}) menu->Append(std::to_string(option), [&chosen, option] { chosen = option; });
  menu->Open();
  Tap("ui_prompt_select_button@2:btn_desc");
  EXPECT_EQ(chosen, 2);
  EXPECT_TRUE(menu->GetHasClosed());
}

TEST_F(CommonWindowsTest, TheWebViewLoadsItsPage) {
  WEBVIEW_WINDOW::OpenWebView("http://127.0.0.1/forum");
  Tap("ui_main_webview:title_panel.btn_return");
  Shot("web_view.png");
  // One entry after the tap on btn_return: the page was opened a single time.
  EXPECT_EQ(GetOpenedUrls(), std::vector<std::string>{"http://127.0.0.1/forum"});
  Tap("ui_main_webview:title_panel.btn_close");
  WaitGone("ui_main_webview:");
}

}  // namespace
}  // namespace tormelix
