/*
 * Sends a typed gift code to the server and shows the answer apart from the window that asked. The
 * singleton window reads its editor, sends the code together with the player's platform ids and
 * closes at once, so the reply is handled by a free function that needs nothing but the reply.
 */
#include "screens/rewards/cdkey_window.h"

#include "account/platform.h"
#include "content/messages/cdkey.h"
#include "net/network.h"
#include "screens/common/features.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/reward/common_reward_window.h"
#include "ui/widget/editor_with_cursor.h"
#include "ui/window/msg_box.h"
#include "ui/window/window_base.h"

namespace tormelix::CDKEY_WINDOW {
namespace {

using msg::cdkey::CheckCDKey;

// Runs after the window has gone, so it holds nothing of it.
void onReply(const CheckCDKey::Reply& reply) {
  // The message is shown for accepted and refused codes alike; only an accepted one goes on to the
  // rewards.
  if (reply.msg) MSG_BOX::Info("", *reply.msg);
  if (!reply.ok) return;
  // An accepted code without a reward map still opens the reward window, with an empty pack.
  const TypedRewardMap pack = reply.rewardMap.value_or(TypedRewardMap());
  COMMON_REWARD_WINDOW::Open({.ItemAmountArray = COMMON_REWARD_WINDOW::ChangeRewardFormat(pack.item),
                              .ResourceAmountMap = pack.resource,
                              .Title = reply.title});
}

class clsCDKeyWindow : public WINDOW_BASE::clsWindowBase, public Singleton<clsCDKeyWindow> {
 public:
  clsCDKeyWindow() : clsWindowBase({.jsonPath = "publish/ui_main_cdkey.json"}) {}

 private:
  void Init() override {
    clsWindowBase::Init();
    editor_ = EDITOR_WITH_CURSOR::CreateController(*this, "panel.img_name", "panel.img_name.input_name");
    SetBtnClickedCB("panel.btn_cancel", [this] { Close(); });
    SetBtnClickedCB("panel.btn_ok", [this] { confirm(); });
    GUIDE_ANCHORS::Register(*this);
  }

  // The code goes as it was typed.
  void confirm() {
    const std::string code = editor_->GetText();
    // An empty field sends nothing; the window just closes.
    if (!code.empty()) {
      NETWORK::Send(CheckCDKey{.code = code,
                               .uaid = PLATFORM::GetUaid(),
                               .uwid = PLATFORM::GetUwid(),
                               .productId = PLATFORM::GetTransportId()},
                    onReply);
    }
    Close();
  }

  void OnRelease() override {
    // The editor was created on this window, so it goes before the base class releases the rest.
    if (editor_) ReleaseAndReset(editor_);
    clsWindowBase::OnRelease();
  }

  std::shared_ptr<EDITOR_WITH_CURSOR::clsEditorWithCursor> editor_;
};

}  // namespace

void Init() { FEATURES::Register(FEATURES::Window{"CDKEY_WINDOW"}, Open); }

void Open() { WINDOW_BASE::Open<clsCDKeyWindow>(); }

}  // namespace tormelix::CDKEY_WINDOW
