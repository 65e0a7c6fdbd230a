// The chat panel that slides in over the heads-up display, with a world and a private tab, and the module behind it.
// What arrives goes through three small machines that live as long as the client logic, so that messages keep
// arriving while the panel is closed, and at most five new rows come on screen a frame.
#pragma once

#include "content/messages/im.h"
#include "content/rules/chat.h"
#include "core/hook.h"
#include "core/timer.h"
#include "screens/social/chat_rows.h"
#include "ui/widget/editor_with_cursor.h"
#include "ui/widget/tab.h"

namespace tormelix::CHAT_WIDGET {

using msg::im::mIM_CHANNEL_TYPE_USER;
using msg::im::mIM_CHANNEL_TYPE_WORLD;
inline constexpr size_t static_MaxNum = CHAT_RULES::kHistory;
inline constexpr int CHAT_VIP = CHAT_RULES::kWorldVip;
inline constexpr int CHAT_COST = CHAT_RULES::kPriceInGas;
inline constexpr int CHAT_FREE_TIMES = CHAT_RULES::kFreeMessages;

struct ChatMessage {
  int64_t MsgId = 0;
  msg::im::From From;
  msg::im::To To;
  msg::im::Msg Msg;

  bool IsWorld() const { return To.Channel == mIM_CHANNEL_TYPE_WORLD; }
  bool IsPrivate() const { return To.Channel == mIM_CHANNEL_TYPE_USER; }
};
using MessageList = std::vector<ChatMessage>;

// A tab list took the message in; a full tab list dropped its oldest, with the list that dropped it.
inline constexpr HOOK::Hook<ChatMessage> OnReceive{"Chat.OnReceive"};
inline constexpr HOOK::Hook<const MessageList&, ChatMessage> OnDeleteRedundant{"Chat.OnDeleteRedundant"};

class clsChatWindow : public UI_BASE::clsUIBase {
 public:
  clsChatWindow(engine::Node& parentNode, std::function<void()> showButton);

  void Show();
  void hide();

 private:
  void Init() override;
  void OnRelease() override;

  void initTabs();
  void onTabActive(bool isWorld);
  void onTabInactive();
  void refreshPrice();
  EDITOR_WITH_CURSOR::clsEditorWithCursor::FieldCb sendOnEnter(bool isWorld);
  void sendMessage(bool isWorld);
  void talkTo(int64_t id, std::string name);
  void watchPresses();
  void changeRow(const ChatMessage& message, bool isAdded);
  void letRowsGo();
  void addRow(const ChatMessage& message);
  void removeRow(int64_t msgId);
  void refreshList();
  void setAreaEnabled(std::string_view area, bool enabled);

  std::weak_ptr<engine::Node> parentNode_;
  std::function<void()> showButton_;
  engine::Vec2 shownAt_, hiddenAt_;
  std::optional<std::pair<int64_t, std::string>> talkTo_;
  bool isCoolingDown_ = false;
  std::map<int64_t, std::shared_ptr<clsChatListCommonWidget>> rows_;
  // While the list is pressed its rows stay where they are; what came meanwhile waits, in order.
  bool isListPressed_ = false;
  std::vector<std::pair<ChatMessage, bool>> heldRowChanges_;
  TIMER::TimerKey rowRelease_;
  std::shared_ptr<TAB::clsTabController> tabs_;
  std::shared_ptr<TAB::clsTab> worldTab_, privateTab_;
  std::shared_ptr<EDITOR_WITH_CURSOR::clsEditorWithCursor> worldInput_, privateInput_;
};

// Called by the server for every new line.
void OnReceiveMSG(const msg::im::OnReceiveMSG& push);

// Registers the panel behind the HUD's chat button, and the server's push.
void Init();

// What the machines keep, for tests.
const MessageList& GetAllMessageList();
const MessageList& GetTabList(bool isWorld);

}  // namespace tormelix::CHAT_WIDGET
