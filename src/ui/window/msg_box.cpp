/*
 * Shows a message with one or two buttons and reports the player's answer once the box has closed.
 * A button stores its answer and starts the closing; afterClose then hands the answer to the
 * callback. SetMsg measures the text and decides whether the box scrolls, and only then is there a
 * slider. The free functions at the end are ready-made combinations of buttons, canvas and
 * callback.
 */
#include "ui/window/msg_box.h"

#include <algorithm>
#include <utility>

#include "core/log.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "ui/widget/slider.h"
#include "ui/window/msg_box_guide.h"

namespace tormelix::MSG_BOX {
namespace {

void showBox(MsgBoxProperty property, Callback callback, bool withCloseBtn) {
  const auto box = CreateModalMsgBox(std::move(property), std::move(callback));
  box->EnableCloseBtn(withCloseBtn);
  box->Show();
}

}  // namespace

// The base class is built before the members, so it reads the property before that is moved into
// property_.
clsModalMsgBox::clsModalMsgBox(MsgBoxProperty property, Callback callback)
    : clsWindowBase({
          .jsonPath = "publish/ui_msg_box_modal.json",
          .LayerName = property.type == MESSAGE_ALERT ? SCENE::CANVAS_WINDOW_ALERT : SCENE::CANVAS_WINDOW_FRONT,
          .IsBucketBottom = false,
          .MaskColor = property.MaskColor,
      }),
      property_(std::move(property)),
      clickEventCb_(std::move(callback)) {}

void clsModalMsgBox::Init() {
  clsWindowBase::Init();
  config();
  SetTitle(property_.title);
  SetMsg(property_.msg);
  // The box takes no input until Show enables it again.
  Child("").SetEnabled(false);
  if (property_.type != MESSAGE_ALERT)
    AddEventListener(*this, WINDOW_BASE::EVENT_WINDOW_OPENED, GuideOnNormalBoxOpened);
  AddEventListener(*this, WINDOW_BASE::EVENT_WINDOW_OPENED, GuideOnBoxOpened);
}

void clsModalMsgBox::config() {
  SetBtnClickedCB("bg.btn_close", [this] { answer(EVENT_CLOSE_CLICK); });
  SetBtnClickedCB("bg.btn1_bg.btn_ok", [this] { answer(EVENT_OK_CLICK); });
  SetBtnClickedCB("bg.btn2_bg.btn_cancel", [this] { answer(EVENT_CANCEL_CLICK); });
  SetBtnClickedCB("bg.btn2_bg.btn_ok", [this] {
    answer(EVENT_OK_CLICK);
    GuideOnPromptAccepted();
  });

  // Any other combination is logged, and both button groups stay as the layout has them.
  if (property_.btn != BTN_OK && property_.btn != BTN_OK + BTN_CANCEL) {
    Print("btn parameter may be wrong!");
    Printf("btn is {}", property_.btn);
    return;
  }
  SetVisible("bg.btn1_bg", property_.btn == BTN_OK);
  SetVisible("bg.btn2_bg", property_.btn != BTN_OK);
}

void clsModalMsgBox::Show() {
  Open();
  Child("").SetEnabled(true);
  GetCProto().SetZOrder(UI_BASE::MSG_BOX_ZORDER);
}

void clsModalMsgBox::EnableCloseBtn(bool enabled) { SetVisible("bg.btn_close", enabled); }

void clsModalMsgBox::SetTitle(std::string_view text) {
  SetLabelText("bg.title", text);
  SetVisible("bg.untitled", text.empty());
}

void clsModalMsgBox::SetMsg(std::string_view text) {
  auto& view = Child<engine::ScrollView>("bg.scrollview");
  auto& label = Child<engine::Label>("bg.scrollview.text");
  const auto [width, viewHeight] = view.GetSize();

  // Measured as it wraps, so that the end of a long line can be scrolled to as well.
  label.SetSize({width, 0});
  label.SetText(std::string(text));
  // The content is at least as high as the view. In a view of 200, a text of 150 gives an excess
  // of 0 and one of 260 gives 60.
  const double height = std::max(label.GetTextSize().height, viewHeight);
  textHeightExtend_ = height - viewHeight;

  view.SetContentSize({width, height});
  view.JumpToPercent(0);
  label.SetSize({width, height});
  // Puts the anchor where it leaves the label's lower left corner at the origin of the content,
  // whatever anchor the layout uses.
  label.SetPosition(label.GetSize().At(label.GetAnchor()));
  // A text that fits is centred; one that scrolls starts at the left, like running text.
  label.SetAlign(textHeightExtend_ > 0 ? engine::Align::Start : engine::Align::Center, engine::Align::Center);
  wireScrolling();
}

void clsModalMsgBox::wireScrolling() {
  // SetMsg may be called again with a shorter text, so everything from the last message is undone
  // first. The handlers use slider_ without checking it, so they are set only after it has been
  // made.
  ReleaseAndReset(slider_);
  auto& view = Child<engine::ScrollView>("bg.scrollview");
  view.SetScrollHandler({});
  SetTouchCb("bg.scrollview", engine::TouchPhase::Began, {});
  if (textHeightExtend_ <= 0) return;

  slider_ = SLIDER::Create(Child("bg.slider"));
  SetTouchCb("bg.scrollview", engine::TouchPhase::Began,
             [this](const engine::Touch&) { slider_->RunAction(SLIDER::EVENT_SLIDER_FADEIN); });
  view.SetScrollHandler(IfAlive(this, [this](engine::ScrollView& scrolled, engine::ScrollEvent event) {
    if (event == engine::ScrollEvent::Scrolling) {
      slider_->SetPercent(scrolled.GetPercent());
    } else {
      slider_->RunAction(SLIDER::EVENT_SLIDER_FADEOUT);
    }
  }));
}

void clsModalMsgBox::answer(Answer answer) {
  UI_BASE::SetGlobalLock();
  // Must be stored before Close, since afterClose reads it.
  answer_ = answer;
  Close();
}

void clsModalMsgBox::afterClose() {
  // The release would drop it.
  const Callback callback = std::exchange(clickEventCb_, {});
  clsWindowBase::afterClose();
  if (callback) callback(answer_);
}

void clsModalMsgBox::OnRelease() {
  ReleaseAndReset(slider_);
  clickEventCb_ = nullptr;
  clsWindowBase::OnRelease();
}

Callback OnOk(std::function<void()> action) {
  // Cancel and close are dropped here, so an action that needs to know about them must use a full
  // callback.
  return [action = std::move(action)](Answer answer) {
    if (answer == EVENT_OK_CLICK && action) action();
  };
}

std::shared_ptr<clsModalMsgBox> CreateModalMsgBox(MsgBoxProperty property, Callback callback) {
  return WINDOW_BASE::Create<clsModalMsgBox>(std::move(property), std::move(callback));
}

void Info(std::string title, std::string msg, Callback callback, bool isAlert) {
  // The type decides the canvas: an alert goes on the alert canvas, any other box on the front
  // one.
  const MessageType type = isAlert ? MESSAGE_ALERT : MESSAGE_NORMAL;
  showBox({BTN_OK, std::move(title), std::move(msg), type}, std::move(callback), false);
}

void Confirm(std::string title, std::string msg, Callback callback) {
  Info(std::move(title), std::move(msg), std::move(callback), true);
}

void Prompt(std::string title, std::string msg, Callback callback) {
  showBox({BTN_OK + BTN_CANCEL, std::move(title), std::move(msg), MESSAGE_ALERT}, std::move(callback), true);
}

void Ask(std::string msg, std::function<void()> onOk) {
  // Unlike Prompt, this sets neither the alert type nor the close button, which stays as the
  // layout has it.
  CreateModalMsgBox({.btn = BTN_OK + BTN_CANCEL, .msg = std::move(msg)}, OnOk(std::move(onOk)))->Show();
}

}  // namespace tormelix::MSG_BOX
