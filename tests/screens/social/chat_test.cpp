/*
 * Tests the chat by feeding lines straight into its receive function and by driving the panel as a
 * player would. ChatTest reads back the stored list with the panel closed; ChatSendTest logs in,
 * then types and taps, and judges by tips, emptied inputs and rows. Both look into the same list
 * through GetAllMessageList(). In ChatSendTest open() has to come first, and talkTo() before a
 * private line, which is refused while nobody is chosen.
 */
#include "screens/social/chat_widget.h"

#include "content/tables/text_filter_table.h"
#include "core/import.h"
#include "core/time.h"
#include "drive/target.h"
#include "engine/director.h"
#include "engine/input.h"
#include "screens/common/features.h"
#include "screens/common/main_panel.h"
#include "server/crew/crew.h"
#include "support/logged_in_test.h"

namespace tormelix {
namespace {

using namespace CHAT_WIDGET;

class ChatTest : public ScreenTest {
 protected:
  static void push(int64_t msgId, int64_t time) {
    OnReceiveMSG({.msgId = msgId,
                  .from = {.Id = 7, .Name = "甲"},
                  .to = {.Channel = mIM_CHANNEL_TYPE_WORLD},
                  .msg = {.Content = "你好", .Time = time}});
  }

  // The times keep the order of the list, so comparing them checks the sorting as well as the
  // content. A message must carry a time, since Time is dereferenced here.
  static std::vector<int64_t> times() {
    std::vector<int64_t> times;
    for (const ChatMessage& message : GetAllMessageList()) times.push_back(*message.Msg.Time);
    return times;
  }

  static std::vector<int64_t> timesFrom(int64_t first, int64_t last) {
    std::vector<int64_t> times;
    for (int64_t time = first; time <= last; ++time) times.push_back(time);
    return times;
  }
};

TEST_F(ChatTest, TheListOfAllMessagesKeepsTheNewestFiftyInTimeOrder) {
  // Sixty lines out of order, while the panel is closed; one of them comes twice.
  for (int64_t id = 1; id <= 60; ++id) push(id, 1000 + id * 37 % 60);
  // 37 shares no factor with 60, so ids 1 to 60 above give each time from 1000 to 1059 once. Here
  // 5 * 37 % 60 is 5, which repeats id 5 at time 1005, below the fifty that stay.
  push(5, 1000 + 5 * 37 % 60);
  Frames(10);
  EXPECT_EQ(times(), timesFrom(1010, 1059));

  // A line older than all fifty is passed over; a newer one pushes the oldest out.
  push(61, 900);
  push(62, 2000);
  Frames(10);
  // Time 1010 has left, so 49 old times and the new 2000 make fifty again.
  std::vector<int64_t> expected = timesFrom(1011, 1059);
  expected.push_back(2000);
  EXPECT_EQ(times(), expected);
}

constexpr std::string_view kWorldInput = "ui_chat_panel:panel.world_panel.scrollview_edit.edit";
constexpr std::string_view kPrivateInput = "ui_chat_panel:panel.private_panel.scrollview_edit.edit";

// The panel as the HUD's chat button opens it, for a player at VIP 2 with gas to spare.
class ChatSendTest : public LoggedInTest {
 protected:
  // prepare runs after the VIP level is set, so a test can override it as well as add to the save.
  // The holder is kept so that the panel can be opened on it again.
  void open(const std::function<void(UserSaveData&)>& prepare = [](UserSaveData&) {}) {
    LogIn([&](UserSaveData& save) {
      save.VipLevel = 2;
      prepare(save);
    });
    holder_ = GetDirector().Make<engine::Node>();
    SCENE::GetRunningScene()->Canvas(SCENE::CANVAS_UI).AddChild(holder_);
    FEATURES::Open(MAIN_PANEL::kChatWidget, *holder_, [] {});
    Wait("ui_chat_panel:panel.btn_close");
    Settle();
  }

  // Answers the tip that the send showed, or "sent" when the text went out.
  std::string send(bool isWorld, std::string_view text) {
    const std::string_view input = isWorld ? kWorldInput : kPrivateInput;
    Type(input, text);
    Tap(isWorld ? "ui_chat_panel:panel.world_panel.btn_send" : "ui_chat_panel:panel.private_panel.btn_send");
    // The tip is read while it shows and waited out before returning, so the next send cannot take
    // it for its own answer. Without a tip, an emptied input means "sent" and a text still
    // standing there gives "kept".
    if (IsShown(kTip)) {
      std::string tip = TextOf(kTip);
      WaitGone(kTip);
      return tip;
    }
    Settle();
    return TextOf(input).empty() ? "sent" : "kept";
  }

  // As a row or the player card asks it.
  void talkTo(int64_t id, std::string name) {
    // This also brings up the private panel, so a test that was in the world channel has to tap
    // its checkbox to go back.
    HOOK::DoHook(TalkToPrivate, id, std::move(name));
    Settle();
  }

  static std::string repeat(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
  }

  std::shared_ptr<engine::Node> holder_;
};

TEST_F(ChatSendTest, ATextIsMeasuredAndCheckedInOrderBeforeItGoesOut) {
  open();
  Tap("ui_chat_panel:panel.checkbox_private");
  Settle();
  EXPECT_EQ(send(false, "你好"), "请先选择私聊对象");
  talkTo(server::kFirstCommanderId, "舰长");
  EXPECT_EQ(TextOf("ui_chat_panel:panel.private_panel.name"), "舰长") << "the one talked to is named";
  const std::string banned = GImport<TextFilterTable>().text_filter.begin()->second.TextFilter;
  // The limit is a width of 200, not a number of bytes: a Latin letter counts 1 and a Chinese
  // character 2. So 99 characters and abc make 99 * 2 + 3 = 201, one too many, while 100
  // characters make exactly 200.
  const struct {
    std::string text;
    std::string_view answer;
  } cases[] = {
      {repeat("a", 200), "sent"},
      {repeat("a", 201), "输入字符超过上限"},
      {repeat("星", 100), "sent"},
      {repeat("星", 101), "输入字符超过上限"},
      {repeat("星", 99) + "abc", "输入字符超过上限"},
      {"", "请输入要发送的信息"},
      {"前面" + banned, "发言中含有非法字符"},
      // A banned word is named before the width.
      {repeat("a", 201) + banned, "发言中含有非法字符"},
  };
  for (const auto& [text, answer] : cases) EXPECT_EQ(send(false, text), answer) << text.size() << " bytes";
}

TEST_F(ChatSendTest, TheWorldWaitsASecondBetweenLinesAndAsksForVipTwoButPrivateTalkDoesNot) {
  open();
  EXPECT_EQ(send(true, "大家好"), "sent");
  // The wait comes before every other check.
  const std::string banned = GImport<TextFilterTable>().text_filter.begin()->second.TextFilter;
  EXPECT_EQ(send(true, "再说一句" + banned), "请不要说话太快");
  talkTo(server::kFirstCommanderId, "舰长");
  EXPECT_EQ(send(false, "私下说一句"), "sent");
  Tap("ui_chat_panel:panel.checkbox_world");
  Frames(70);
  EXPECT_EQ(send(true, "又一句"), "sent");
}

// On a keyboard Enter sends the line as the button does, in either channel; the arrows send nothing.
TEST_F(ChatSendTest, EnterSendsTheLine) {
  open();
  Type(kWorldInput, "大家好");
  Key(engine::kKeyUp);
  Settle();
  EXPECT_EQ(TextOf(kWorldInput), "大家好");
  Tap(kWorldInput);
  Key(engine::kKeyEnter);
  Settle();
  EXPECT_EQ(TextOf(kWorldInput), "");
  talkTo(server::kFirstCommanderId, "舰长");
  Type(kPrivateInput, "你好");
  Key(engine::kKeyEnter);
  Settle();
  EXPECT_EQ(TextOf(kPrivateInput), "");
}

TEST_F(ChatSendTest, AVipOnePlayerTalksPrivatelyButNotInTheWorld) {
  open([](UserSaveData& save) { save.VipLevel = 1; });
  EXPECT_EQ(send(true, "大家好"), fmt::format("VIP{}以上才能发言", CHAT_VIP));
  talkTo(server::kFirstCommanderId, "舰长");
  EXPECT_EQ(send(false, "你好"), "sent");
}

// Lines of the world channel from others, each newer than the last, as the server pushes them.
void pushWorldLines(int count, std::string_view sender = "星海来客") {
  const int64_t now = TIME::GetTimeNow();
  for (int line = 1; line <= count; ++line) {
    OnReceiveMSG({.msgId = now * 1000 + 500 + line,
                  .from = {.Id = 777, .Name = std::string(sender), .Icon = 3, .Level = 30, .VipLevel = 2},
                  .to = {.Channel = mIM_CHANNEL_TYPE_WORLD},
                  .msg = {.Content = fmt::format("{}的第{}句", sender, line), .Time = now + line}});
  }
}

size_t countWorldLines() { return std::ranges::count_if(GetAllMessageList(), &ChatMessage::IsWorld); }

bool holdsLine(std::string_view content) {
  return std::ranges::any_of(GetAllMessageList(),
                             [&](const ChatMessage& message) { return message.Msg.Content == content; });
}

TEST_F(ChatSendTest, APrivateLineOutlastsAnyNumberOfWorldLines) {
  open();
  talkTo(server::kFirstCommanderId, "舰长");
  EXPECT_EQ(send(false, "借问一句"), "sent");
  Wait("ui_chat_private_list[借问一句]:panel");
  Tap("ui_chat_panel:panel.checkbox_world");
  // Sixty lines are ten more than the world keeps, and all come after the private line, which
  // would be the first to go if both channels shared one limit.
  pushWorldLines(60);
  Wait("ui_chat_list[星海来客的第60句]:panel");
  Settle();
  EXPECT_EQ(countWorldLines(), static_MaxNum) << "the world keeps its newest fifty";
  EXPECT_TRUE(holdsLine("借问一句"));

  Tap("ui_chat_panel:panel.checkbox_private");
  Wait("ui_chat_private_list[借问一句]:panel");
  Shot("chat_private_after_world.png");

  // The server's history repeats the line when the panel opens again.
  Tap("ui_chat_panel:panel.btn_close");
  WaitGone("ui_chat_panel:");
  FEATURES::Open(MAIN_PANEL::kChatWidget, *holder_, [] {});
  Wait("ui_chat_panel:panel.btn_close");
  Settle();
  Tap("ui_chat_panel:panel.checkbox_private");
  Wait("ui_chat_private_list[借问一句]:panel");
}

TEST_F(ChatSendTest, ARowUnderAPressStaysUntilTheTouchEnds) {
  open();
  pushWorldLines(2, "甲");
  pushWorldLines(1, "乙");
  constexpr std::string_view kPressed = "ui_chat_list[甲的第2句]:panel.headicon";
  Wait(kPressed);
  Settle();
  // The row has to be at rest before its point is taken, because its place is compared with this
  // same point after new lines have come.
  const engine::Vec2 point = *drive::Target(kPressed).Reach(GetDirector());
  GetDirector().GetInput().TouchBegan(point);
  Frames(1);
  pushWorldLines(3, "丙");
  Frames(10);
  EXPECT_EQ(drive::Target(kPressed).Place(GetDirector()), point);
  EXPECT_FALSE(IsShown("ui_chat_list[丙的第3句]:panel")) << "the new lines wait for the touch to end";
  // Ending the touch where it began makes it a tap on the pressed row, so the card must name 甲,
  // not a sender who came meanwhile.
  GetDirector().GetInput().TouchEnded(point);
  Wait("ui_chat_info:panel.btn_private");
  EXPECT_EQ(TextOf("ui_chat_info:panel.name"), "甲");
  Wait("ui_chat_list[丙的第3句]:panel");
}

// The server charges every line once the count stands at the free lines or above them; so does the client's check.
TEST_F(ChatSendTest, OnceTheFreeLinesAreUsedALineNeedsTheGasInHand) {
  // The player is one unit short of the price of a line.
  open([](UserSaveData& save) { save.ResourceMap[ResourceType::mRESOURCE_TYPE_GAS] = CHAT_COST - 1; });
  talkTo(server::kFirstCommanderId, "舰长");
  // Both the exact limit and one beyond it are tried, so a check for equality alone or for "more
  // than" alone would fail. Cancelling the box clears the way for the second pass.
  for (const int used : {CHAT_FREE_TIMES, CHAT_FREE_TIMES + 1}) {
    USER::GetPlayer().SetChatData(ChatRecord{.freeChatTimes = used});
    Type(kPrivateInput, "你好");
    Tap("ui_chat_panel:panel.private_panel.btn_send");
    Expect("ui_msg_box_modal:bg.scrollview.text", "燃气不足。是否花费晶石换取燃气？");
    EXPECT_EQ(TextOf(kPrivateInput), "你好") << used << " used: nothing went out";
    if (used == CHAT_FREE_TIMES) Shot("chat_short_of_gas.png");
    Tap("ui_msg_box_modal:bg.btn2_bg.btn_cancel");
    WaitGone("ui_msg_box_modal:");
  }
}

}  // namespace
}  // namespace tormelix
