// The game's messages: modal boxes that wait for an answer, and tips that fade by themselves.
#pragma once

#include <functional>
#include <string>

#include "ui/window/window_base.h"

namespace tormelix::SLIDER {
class clsSlider;
}

namespace tormelix::MSG_BOX {

// A box has BTN_OK, or BTN_OK + BTN_CANCEL.
inline constexpr int BTN_OK = 1;
inline constexpr int BTN_CANCEL = 2;

// None is for a box that was closed by code.
enum class Answer { None, EVENT_OK_CLICK, EVENT_CLOSE_CLICK, EVENT_CANCEL_CLICK };
using Answer::EVENT_CANCEL_CLICK;
using Answer::EVENT_CLOSE_CLICK;
using Answer::EVENT_OK_CLICK;

// Runs after the box has closed.
using Callback = std::function<void(Answer)>;
// A callback that runs `action` only for OK.
Callback OnOk(std::function<void()> action);

enum class MessageType { MESSAGE_NORMAL, MESSAGE_ALERT };
using MessageType::MESSAGE_ALERT;  // Above the windows and the guide.
using MessageType::MESSAGE_NORMAL;

struct MsgBoxProperty {
  int btn = BTN_OK;
  std::string title = {};
  std::string msg = {};
  MessageType type = MESSAGE_NORMAL;
  engine::Color MaskColor = WINDOW_BASE::kDefaultMaskColor;
};

class clsModalMsgBox : public WINDOW_BASE::clsWindowBase {
 public:
  clsModalMsgBox(MsgBoxProperty property, Callback callback);

  void Show();
  void EnableCloseBtn(bool enabled);
  void SetTitle(std::string_view text);
  // A message that is too long for the box scrolls.
  void SetMsg(std::string_view text);
  // How much taller the message is than its view.
  double GetTextHeightExtend() const { return textHeightExtend_; }

 private:
  void Init() override;
  void OnRelease() override;
  void afterClose() override;

  void config();
  void wireScrolling();
  void answer(Answer answer);

  MsgBoxProperty property_;
  Callback clickEventCb_;
  Answer answer_ = Answer::None;
  double textHeightExtend_ = 0;
  std::shared_ptr<SLIDER::clsSlider> slider_;
};

// The tip. A new one replaces the one that is showing.
class clsModelessMsgBox : public WINDOW_BASE::clsWindowBase, public Singleton<clsModelessMsgBox> {
 public:
  explicit clsModelessMsgBox(std::string msg);

  void Show();
  void SetMsg(std::string_view text);

 private:
  void Init() override;
  // A box that was opened over a tip still waits for its answer.
  bool OwnsBucket() const override { return false; }

  std::string msg_;
};

// OK alone.
void Info(std::string title, std::string msg, Callback callback = {}, bool isAlert = false);
// OK alone, as an alert.
void Confirm(std::string title, std::string msg, Callback callback = {});
// OK, Cancel and the close button, as an alert.
void Prompt(std::string title, std::string msg, Callback callback);
// OK and Cancel, among the windows. Only OK does anything.
void Ask(std::string msg, std::function<void()> onOk);
// The caller shows it.
std::shared_ptr<clsModalMsgBox> CreateModalMsgBox(MsgBoxProperty property, Callback callback = {});

// Shows a tip. Both give null, and no tip, for an empty text.
std::shared_ptr<clsModelessMsgBox> CreateTips(std::string_view msg);
// The caller shows it.
std::shared_ptr<clsModelessMsgBox> CreateModelessMsgBox(std::string_view msg);

// Some optional guides end at a message box. A higher layer provides this through Service<>() to tell the server.
struct GuideReporter {
  virtual ~GuideReporter() = default;
  virtual void ReportFinished(std::string_view guideName, std::function<void(bool ok)> onReply) = 0;
};

}  // namespace tormelix::MSG_BOX
