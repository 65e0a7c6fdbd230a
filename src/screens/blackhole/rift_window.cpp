/*
 * Shows one rift from a RiftInfo that is handed in when the window is made and drawn once in Init.
 * The fight button closes the window and starts an attempt from that same info. A reset passes the
 * VIP check, a fresh answer from the server and the player's consent before it is sent. New data
 * leaves through the info's CallBack, while the labels here stay as they were first drawn.
 */
#include "screens/blackhole/rift_window.h"

#include <fmt/format.h>

#include "net/network.h"
#include "player/user.h"
#include "player/vip.h"
#include "screens/blackhole/rift_fight.h"
#include "screens/common/guide_anchors.h"
#include "ui/armature.h"
#include "ui/ui_helpers.h"
#include "ui/window/msg_box.h"

namespace tormelix::BLACKHOLE {
namespace {

using namespace msg::blackhole;

constexpr double kBossScale = 0.5;

}  // namespace

// Rank 0 stands for none: 0 shows only the ".none" label, while 5 shows only ".value" with the
// text 5.
void ShowRank(UI_BASE::clsUIBase& screen, std::string_view holder, int rank) {
  screen.SetVisible(fmt::format("{}.value", holder), rank != 0);
  screen.SetVisible(fmt::format("{}.none", holder), rank == 0);
  if (rank != 0) screen.SetLabelText(fmt::format("{}.value", holder), "{}", rank);
}

clsRiftWindow::clsRiftWindow(RiftInfo info)
    : clsWindowBase({.jsonPath = "publish/ui_black_hole_mode.json",
                     .OpenType = WINDOW_BASE::OPEN_SCALE,
                     .IsBucketBottom = false,
                     .AutoClose = true}),
      info_(std::move(info)) {}

void clsRiftWindow::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  SetCloseBtnPath("panel.btn_close");
  SetBtnClickedCB("panel.btn_restart", [this] { onReset(); });
  SetBtnClickedCB("panel.btn_ok", [this] { onFight(); });
  boss_ = AddChildByPath("panel.img_boss", ARMATURE::Create("heidongboss"));
  boss_->GetNode()->SetScale(kBossScale);
  boss_->SetPosition(Child("panel.img_boss").GetSize().Center());
  boss_->Play({.name = "idle", .loop = 0});
  loadData();
}

void clsRiftWindow::OnRelease() {
  boss_ = nullptr;
  clsWindowBase::OnRelease();
}

void clsRiftWindow::loadData() {
  SetLabelText("panel.title", "{}·{}", info_.RiftName, info_.BossName);
  SetLabelText("panel.desc", info_.RiftDesc);
  SetLabelText("panel.times.value", "{}/{}", info_.LeftTimes, info_.LimitTimes);
  ShowRank(*this, "panel.rank", info_.Rank);
  SetLabelText("panel.score.value", "{}", info_.Score);
  SetLabelText("panel.zhenlie.value", "{}", info_.ZhenLieNum);
  SetLabelText("panel.harm.value", "{}", info_.HighestHarm);
}

void clsRiftWindow::onReset() {
  UI_BASE::SetGlobalLock();
  const USER::clsUser& player = USER::GetPlayer();
  // A VIP level without a value for this function counts as 0, and 0 means that the reset is not
  // open to it.
  if (VIP::GetAttrByVipLevel(player.GetVipLevel(), VIPFunc::BlackHoleReset).value_or(0) == 0) {
    VIP::CreateDisabledTips(VIPFunc::BlackHoleReset);
    return;
  }
  // The counts in info_ date from the opening of the window, so the question waits for the
  // server's current ones.
  NETWORK::Send(GetUserData{}, IfAlive(this, [this](const GetUserData::Reply& reply) { askReset(reply); }));
}

void clsRiftWindow::askReset(const GetUserData::Reply& reply) {
  if (reply.refresh && info_.CallBack) info_.CallBack(reply.userData, reply.rank);
  const int cost = getBlackHoleRefreshCost();
  // Times counts the attempts already used, and a missing value counts as none. With none used the
  // text says that a reset is not needed yet, but OK still goes ahead.
  const std::string text =
      reply.userData.Times.value_or(0) == 0
          ? fmt::format("您现在尚未消耗挑战次数，暂时不需要重置。请问您是否确定仍然花费{}晶石继续重置吗？", cost)
          : fmt::format("您确定要花费{}晶石重置吗？", cost);
  // The cost is captured, so the amount checked on OK is the amount named in the question.
  const auto onOk = IfAlive(this, [this, cost] {
    // When short, the player is offered the recharge store instead.
    if (!USER::GetPlayer().CheckResource(mRESOURCE_TYPE_SPAR, cost)) return;
    NETWORK::Send(RefreshRiftTimes{}, IfAlive(this, [this](const RefreshRiftTimes::Reply& refreshed) {
                    if (refreshed.refreshResult) {
                      if (info_.CallBack) info_.CallBack(refreshed.userData, std::nullopt);
                    } else {
                      MSG_BOX::CreateTips("刷新次数已用完！");
                    }
                    // Closes on either result, because the labels are not drawn again.
                    Close();
                  }));
  });
  MSG_BOX::CreateModalMsgBox({.btn = MSG_BOX::BTN_OK + MSG_BOX::BTN_CANCEL, .msg = text}, MSG_BOX::OnOk(onOk))->Show();
}

void clsRiftWindow::onFight() {
  UI_BASE::SetGlobalLock();
  // Close() may release the window and info_ with it, so the attempt starts from a copy.
  const RiftInfo info = info_;
  Close();
  if (info.LeftTimes > 0) return StartAttempt(info);
  MSG_BOX::CreateTips(kNoTimesLeftTip);
}

std::shared_ptr<clsRiftWindow> CreateRiftWindow(RiftInfo riftInfo) {
  return WINDOW_BASE::Create<clsRiftWindow>(std::move(riftInfo));
}

}  // namespace tormelix::BLACKHOLE
