/*
 * Shows the player's current online reward and the one after it, with a countdown that gives way
 * to a usable claim button. Update is the one refresh path: Open runs it before the window opens,
 * and the reply to a claim runs it again. It rebuilds both panels and restarts the status timer,
 * or closes the window when the current id has no row. The placed cells and the timer key carry
 * over from one refresh to the next, so a refresh clears the old ones before it adds new ones.
 */
#include "screens/rewards/online_reward_window.h"

#include "core/timer.h"
#include "player/online.h"
#include "player/reward.h"
#include "player/user.h"
#include "screens/common/features.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/item_float_desc_widget.h"
#include "screens/common/main_panel.h"
#include "ui/window/window_base.h"

namespace tormelix::ONLINE_REWARD_WINDOW {
namespace {

class clsRewardWindow : public WINDOW_BASE::clsWindowBase {
 public:
  clsRewardWindow()
      : clsWindowBase({.jsonPath = "publish/ui_main_online_rewards.json", .IsBucketBottom = false, .AutoClose = true}) {
  }

  void Open() override {
    if (Update()) clsWindowBase::Open();
  }

  // Answers false when the chain is finished, and the window closed.
  bool Update() {
    const int current = USER::GetPlayer().GetOnlineData().RewardId;
    if (!ONLINE::GetRewardInfoById(current)) {
      Close();
      return false;
    }
    // The cells of the last refresh must go first: initRewardPanel only adds, so new cells would
    // otherwise stack on the old ones.
    emptyItemObjList();
    initRewardPanel("panel.reward_panel", current);
    initRewardPanel("panel.next_reward", current + 1);
    initRewardButton();
    initCountDownTimer();
    return true;
  }

 private:
  void Init() override {
    clsWindowBase::Init();
    SetCloseBtnPath("panel.btn_close");
    GUIDE_ANCHORS::Register(*this);
  }

  void initRewardPanel(const std::string& panel, int number) {
    SetLabelText(panel + ".title", "");
    const OnlineRewardRow* row = ONLINE::GetRewardInfoById(number);
    SetVisible(panel, row != nullptr);
    if (!row) return;
    SetLabelText(panel + ".title", row->Title);
    const std::vector<int>* items = REWARD::GetItemListByRewardId(row->RewardId);
    const RewardAmounts* counts = REWARD::GetItemNumberListByRewardId(row->RewardId);
    int slot = 0;
    // Slots count from 1, and the first one that the layout lacks ends the loop, so further items
    // are not shown. A missing item list gives no cells; a missing amount list gives an amount of
    // 0.
    for (const int itemId : items ? *items : std::vector<int>()) {
      const std::string path = fmt::format("{}.item{}", panel, ++slot);
      if (!GetChildByPath(path)) break;
      const auto goods = AddChildByPath(path, ITEM_FLOAT_DESC_WIDGET::Create());
      goods->AddItemGridByItemType(itemId, counts ? counts->Of(itemId) : 0);
      placed_.emplace_back(path, goods.get());
    }
  }

  void initRewardButton() {
    SetBtnClickedCB("panel.reward_panel.btn_getreward", [this] { onButtonClick(); });
  }

  void initCountDownTimer() {
    // Without this, each claim would leave one more timer running, since the key is overwritten
    // below.
    TIMER::ObjRemoveTimer(this, timer_);
    updateOnlineReward();
    timer_ = TIMER::ObjCallFre(this, 1, [this] { updateOnlineReward(); });
  }

  void enableRewardButton(bool flag) { SetUsable("panel.reward_panel.btn_getreward", flag); }

  void updateOnlineReward() {
    const OnlineRewardStatus status = ONLINE::GetOnlineRewardStatus();
    switch (status.kind) {
      case OnlineRewardStatus::REWARD_STATUS_READY:
        SetVisible("panel.reward_panel.text_time", false);
        SetVisible("panel.reward_panel.time", false);
        enableRewardButton(true);
        break;
      case OnlineRewardStatus::REWARD_STATUS_ONTIME: {
        SetVisible("panel.reward_panel.text_time", true);
        SetVisible("panel.reward_panel.time", true);
        const int64_t left = status.secondsLeft;
        // Hours are not padded: 3725 seconds left reads 1:02:05.
        SetLabelText("panel.reward_panel.time", "{}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
        enableRewardButton(false);
        break;
      }
      case OnlineRewardStatus::REWARD_STATUS_FINISH:
        enableRewardButton(false);
        SetLabelText("panel.reward_panel.time", "已领完奖励");
        MAIN_PANEL::SetOnlineRewardButtonEnabled(false);
        break;
    }
  }

  void onButtonClick() {
    // The reply may come after the window is gone, hence IfAlive.
    ONLINE::RequestOnlineReward(IfAlive(this, [this] { Update(); }));
  }

  void emptyItemObjList() {
    // The list is emptied before the first removal, so a second call finds nothing left to remove.
    for (const auto& [path, goods] : std::exchange(placed_, {})) RemoveChildByPath(path, goods);
  }

  void OnRelease() override {
    // The timer's callback holds this window, so it must stop before the release goes on.
    TIMER::ObjRemoveTimer(this, timer_);
    emptyItemObjList();
    clsWindowBase::OnRelease();
  }

  std::vector<std::pair<std::string, const PROTO::clsProto*>> placed_;
  TIMER::TimerKey timer_;
};

}  // namespace

void Init() { FEATURES::Register(FEATURES::Window{"ONLINE_REWARD_WINDOW"}, Open); }

void Open() { WINDOW_BASE::Open<clsRewardWindow>(); }

}  // namespace tormelix::ONLINE_REWARD_WINDOW
