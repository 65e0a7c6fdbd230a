/*
 * Sells further attempts on a planet, one purchase at a time. BuyAceTimes looks up the next price
 * and opens the window with a callback; OK runs it, which checks the cash and sends the request.
 * The reply must carry the new task data, which is stored before the caller is told.
 */
#include "screens/battle/sweep/ace_buy_time.h"

#include "content/messages/chart_task.h"
#include "player/chart_task.h"
#include "player/server_data.h"
#include "player/user.h"
#include "player/vip.h"
#include "screens/common/guide_anchors.h"
#include "ui/window/msg_box.h"

namespace tormelix::CHART_NEBULAR_LAYER {
namespace {

void sendPurchase(int planetId, std::function<void()> onBought) {
  SendUnlessRefused<msg::chart_task::BuyAceTimes>({planetId}, [onBought = std::move(onBought)](const auto& reply) {
    if (!reply.taskSaveData) return;
    CHART_TASK::GetTask()->UpdateSaveData(*reply.taskSaveData);
    onBought();
  });
}

}  // namespace

clsAceBuyTime::clsAceBuyTime(OCI oci)
    : clsWindowBase({.jsonPath = "publish/ui_fight_buy_time.json", .IsBucketBottom = false, .AutoClose = true}),
      oci_(std::move(oci)) {}

void clsAceBuyTime::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  SetLabelText("panel.price", "{}", oci_.cost);
  SetLabelText("panel.residue", "{}", oci_.times);
  SetCloseBtnPath("panel.btn_cancel");
  SetBtnClickedCB("panel.btn_ok", [this] {
    // Called through a copy, because OnRelease clears the member and would otherwise destroy a
    // function that is still running.
    if (const auto callback = oci_.callback) callback();
    Close();
  });
}

void clsAceBuyTime::OnRelease() {
  oci_.callback = nullptr;
  clsWindowBase::OnRelease();
}

void BuyAceTimes(int planetId, std::function<void()> onBought) {
  const int allowed = VIP::GetAllowance(VIPFunc::AceChartReload);
  const int bought = CHART_TASK::GetTask()->GetAceChartBuyTimes(planetId);
  // Prices are looked up by the number of the purchase. With 3 allowed and 1 bought, this asks for
  // the second, and the window shows 2 left. A missing row ends the offer too.
  const PurchaseRow* next = bought < allowed ? USER::GetBuyAceChartInfo(bought + 1) : nullptr;
  if (!next) {
    MSG_BOX::CreateTips(allowed == 0 ? "今日次数已用完！" : "今日购买次数已用完！");
    return;
  }
  const auto buy = [planetId, price = next->Cash, onBought = std::move(onBought)] {
    if (USER::GetPlayer().CheckCash(price)) sendPurchase(planetId, onBought);
  };
  WINDOW_BASE::Open<clsAceBuyTime>({.cost = next->Cash, .times = allowed - bought, .callback = buy});
}

}  // namespace tormelix::CHART_NEBULAR_LAYER
