#include "core/timer.h"
#include "engine/action.h"
#include "engine/widgets/label.h"
#include "ui/window/msg_box.h"
#include "ui/window/window_manager.h"

namespace tormelix::MSG_BOX {
namespace {

namespace act = engine::act;

constexpr double kStaySeconds = 0.5;
constexpr double kFadeSeconds = 0.5;
// How much taller the frame is than its text.
constexpr double kFrameMargin = 70;

}  // namespace

clsModelessMsgBox::clsModelessMsgBox(std::string msg)
    : clsWindowBase({
          .jsonPath = "publish/ui_msg_box_modeless.json",
          .LayerName = SCENE::CANVAS_WINDOW_ALERT,
          .MaskDisabled = true,
      }),
      msg_(std::move(msg)) {}

void clsModelessMsgBox::Init() {
  clsWindowBase::Init();
  // The tree may be the one that the last tip left faded, or that its caller moved.
  Child("bg").SetOpacity(255);
  SetPosition({});
  SetMsg(msg_);
  AddEventListener(*this, WINDOW_BASE::EVENT_WINDOW_HIDE, [this] { Close(); });
}

void clsModelessMsgBox::SetMsg(std::string_view text) {
  engine::Widget& frame = Child("bg");
  auto& label = Child<engine::Label>("bg.text");
  label.SetText(std::string(text));
  frame.SetSize({frame.GetSize().width, label.GetTextSize().height + kFrameMargin});
  label.SetPosition(frame.GetSize().Center());
}

void clsModelessMsgBox::Show() {
  Open();
  GetCProto().SetZOrder(UI_BASE::MSG_BOX_ZORDER);
  const auto fade = [this] {
    Child("bg").Run(act::Sequence({act::FadeOut(kFadeSeconds), act::Call(IfAlive(this, [this] { Close(); }))}));
  };
  TIMER::ObjCallOnce(this, kStaySeconds, fade, TIMER::COMMAND_TAG, TIMER::TYPE_FRAME);
}

std::shared_ptr<clsModelessMsgBox> CreateModelessMsgBox(std::string_view msg) {
  if (msg.empty()) return nullptr;
  // The new tip cannot take the place of one on another scene, which must therefore uncover what it hid.
  const auto old = clsModelessMsgBox::FindInstance();
  if (old && old->GetManager() != &WINDOW_BASE::GetManagerInstance()) old->Close();
  return WINDOW_BASE::Create<clsModelessMsgBox>(std::string(msg));
}

std::shared_ptr<clsModelessMsgBox> CreateTips(std::string_view msg) {
  auto tip = CreateModelessMsgBox(msg);
  if (tip) tip->Show();
  return tip;
}

}  // namespace tormelix::MSG_BOX
