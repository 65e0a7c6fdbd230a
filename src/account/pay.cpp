/*
 * Runs a purchase as a chain of server requests, with the channel object choosing the way between
 * them. MakeBill stores the bill and calls Pay, which asks the platform for the money and goes on
 * to CheckPay or CancelBill; the channel's verdict hooks then lead to CheckBill, to a cancellation
 * or to another try. Pushes from the server and the bills of the login's reply enter the same
 * chain further down. The bills, the retry counts and the channel are one shared state, and Pay
 * needs its bill to be stored there first.
 */
#include "account/pay.h"

#include "account/pay_channel.h"
#include "account/platform.h"
#include "core/import.h"
#include "core/settings.h"
#include "core/timer.h"
#include "net/network.h"
#include "ui/window/msg_box.h"

namespace tormelix::PAY {
namespace {

using msg::Verdict;

// In seconds; the last one repeats.
constexpr std::array delayMap{1, 4, 5, 10, 40, 60, 180, 300, 600, 3600};

struct State {
  bool isEnabled = true;
  BillMap bills;
  std::map<BillId, size_t> checkPayTime;  // How often each bill has been through the back-off loop.
  // Null on a channel that cannot pay, so the entry points test it before they use it.
  std::shared_ptr<clsBase> channel = CreateChannel(GetSettings().mCHANNEL_NAME);
};

State& state() { return ModuleState<State>(); }

// A step that fails must not leave the pay mask up.
template <Request Step>
void sendStep(const Step& step, std::function<void(clsBase& channel, bool ok)> onVerdict) {
  // Both callbacks hold this pointer, which keeps the channel alive until the reply. Without a
  // channel nothing is sent and the verdict function never runs.
  const std::shared_ptr<clsBase> channel = state().channel;
  if (!channel) return;
  NETWORK::Send(
      step, [channel, onVerdict = std::move(onVerdict)](const Verdict& verdict) { onVerdict(*channel, verdict.ok); },
      [channel] { channel->EndWait(); });
}

}  // namespace

void Init() {
  NETWORK::OnPush<msg::pay::OnPaySuccess>([](const auto& push) { OnPaySuccess(push.billId); });
  NETWORK::OnPush<msg::pay::OnRestore>([](const auto& push) { OnRestore(push.billId); });
}

bool GetEnabled() { return state().isEnabled && state().channel; }

void SetEnabled(bool enabled) { state().isEnabled = enabled; }

// The pointer leads into the stored map, so it must not be kept across Restore, which replaces the
// bills.
const Bill* GetBillById(const BillId& billId) {
  const auto bill = state().bills.find(billId);
  return bill == state().bills.end() ? nullptr : &bill->second;
}

void MakeBill(int typeId, std::function<void(const msg::pay::MakeBill::Reply&)> callback) {
  if (!state().channel) {
    if (callback) callback({.msg = "购买功能尚未开放！"});
    return;
  }
  const StoreRow* row = GImport<StoreTable>().Store.Find(typeId);
  // A position that the table lacks is still sent, without a row, and the server's reply decides.
  const msg::pay::MakeBill request{.typeId = typeId,
                                   .channelName = GetSettings().mCHANNEL_NAME,
                                   .platformName = PLATFORM::GetPlatformName(),
                                   .row = row ? std::optional(*row) : std::nullopt};
  NETWORK::Send(request, [callback = std::move(callback)](const msg::pay::MakeBill::Reply& reply) {
    const bool hasBill = reply.ok && reply.bill;
    if (hasBill) {
      // Pay asserts that the bill is known, so it has to be stored first.
      state().bills[reply.bill->id] = *reply.bill;
      Pay(reply.bill->id);
    }
    state().channel->OnMakeBill(hasBill);
    if (callback) callback(reply);
  });
}

void Pay(const BillId& billId) {
  const Bill* bill = GetBillById(billId);
  Assert(bill && state().channel, "no such bill to pay");
  const std::optional<Value::Array> params = state().channel->GenNativePayParams(*bill);
  // No parameters means that the SDK has no money to take, and the server's check follows at once.
  if (!params) return CheckPay(billId);
  // A payment made just now asks for messages; those taken up again later stay quiet.
  NATIVE::Pay([billId](bool success) { success ? CheckPay(billId, true) : CancelBill(billId); }, *params);
}

void CheckPay(const BillId& billId, bool showMsg) {
  if (!state().channel) return;
  // The check data is built anew for each try, so a retry sends what the channel has at that
  // moment.
  const msg::pay::CheckPay request{.billId = billId,
                                   .channelName = GetSettings().mCHANNEL_NAME,
                                   .platformName = PLATFORM::GetPlatformName(),
                                   .checkData = state().channel->GenCheckParams(billId)};
  sendStep(request, [=](clsBase& channel, bool ok) { channel.OnCheckPay(billId, showMsg, ok); });
}

void CheckBill(const BillId& billId) {
  sendStep(msg::pay::CheckBill{billId}, [=](clsBase& channel, bool ok) { channel.OnCheckBill(billId, ok); });
}

void CancelBill(const BillId& billId) {
  sendStep(msg::pay::CancelBill{billId}, [=](clsBase& channel, bool ok) { channel.OnCancelBill(billId, ok); });
}

// An absent map leaves everything as it was. A given one replaces all known bills and restarts the
// back-off at its first delay.
void Restore(const std::optional<BillMap>& billMap) {
  if (!billMap || !state().channel) return;
  state().bills = *billMap;
  state().checkPayTime.clear();
  std::erase_if(state().bills, [](const auto& entry) { return entry.second.checked; });

  BillMap unpaid;
  for (const auto& [billId, bill] : state().bills) {
    // A paid bill only needs collecting. What to do with the others is up to the channel, whose
    // default is to ignore them.
    if (bill.payed) {
      CheckBill(billId);
    } else {
      unpaid.emplace(billId, bill);
    }
  }
  state().channel->Restore(unpaid);
}

// The first call waits 1 second, the second 4, the tenth 3600, and the eleventh 3600 again, since
// the index stops at the last delay. A bill that is no longer known ends the loop.
void RestoreLoop(const BillId& billId, bool showMsg) {
  if (!GetBillById(billId)) return;
  const size_t attempt = ++state().checkPayTime[billId];
  // Tested for equality, so the tip shows on the second try and not on each one after it.
  if (attempt == 2 && showMsg) MSG_BOX::CreateTips("充值成功，到帐时间可能较长，请耐心等待");
  TIMER::CallOnce(delayMap[std::min(attempt, delayMap.size()) - 1], [=] { CheckPay(billId, showMsg); });
}

// Collects without looking the bill up, whereas OnRestore drops a bill that this client does not
// know.
void OnPaySuccess(const BillId& billId) { CheckBill(billId); }

void OnRestore(const BillId& billId) {
  if (GetBillById(billId)) CheckPay(billId);
}

}  // namespace tormelix::PAY
