// The rows of the chat's message list, and the card of another player that a row opens. Neither reaches the chat
// panel itself: both fire "Chat.TalkToPrivate", which the open panel answers.
#pragma once

#include "content/messages/im.h"
#include "core/hook.h"
#include "ui/ui_base.h"
#include "ui/window/window_base.h"

namespace tormelix {

namespace CHAT_WIDGET {
// With the player's id and name.
inline constexpr HOOK::Hook<int64_t, std::string> TalkToPrivate{"Chat.TalkToPrivate"};
}  // namespace CHAT_WIDGET

// What a row shows, worked out from its message.
struct ChatRowInfo {
  std::optional<int> ImageId;
  std::optional<int> Level;
  std::optional<std::string> Name;
  int VipLevel = 0;
  msg::im::Msg Msg;
};

// Clears the row, then fills portrait, level, name, time, VIP digits and the text, whose bubble grows with it.
class clsChatListCommonWidget : public UI_BASE::clsUIBase {
 public:
  clsChatListCommonWidget(std::string jsonPath, ChatRowInfo info);

  double GetHeight() const;

 protected:
  void Init() override;
  bool HasPortrait() const { return portrait_ != nullptr; }
  engine::Widget& HeadButton() const;

 private:
  void fill();
  void fillText();

  ChatRowInfo info_;
  std::shared_ptr<UI_BASE::clsUIBase> portrait_;
};

// Every line but the player's own private ones.
class clsChatListWidget : public clsChatListCommonWidget {
 public:
  explicit clsChatListWidget(msg::im::Entry entry);

 private:
  void Init() override;

  msg::im::Entry entry_;
};

// A private line that the player sent.
class clsChatPrivateListWidget : public clsChatListCommonWidget {
 public:
  clsChatPrivateListWidget(msg::im::To to, const msg::im::Msg& msg);

 private:
  void Init() override;

  msg::im::To to_;
};

namespace CHAT_INFO_WINDOW {

class clsChatInfoWindow : public WINDOW_BASE::clsWindowBase {
 public:
  clsChatInfoWindow(int64_t toId, std::optional<int> toIcon, std::string toName, std::optional<int> toLevel,
                    int vipLevel);

 private:
  void Init() override;

  int64_t toId_;
  std::optional<int> toIcon_;
  std::string toName_;
  std::optional<int> toLevel_;
  int vipLevel_;
};

std::shared_ptr<clsChatInfoWindow> Create(int64_t toId, std::optional<int> toIcon, std::string toName,
                                          std::optional<int> toLevel, int vipLevel);
void Open(int64_t toId, std::optional<int> toIcon, std::string toName, std::optional<int> toLevel, int vipLevel);

}  // namespace CHAT_INFO_WINDOW
}  // namespace tormelix
