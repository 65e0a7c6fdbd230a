/*
 * Gives each distribution channel its own version of the purchase steps, which the functions of
 * pay.h call as hooks. By default a good check collects the bill and a bad one cancels it; the
 * pushed channels wait for the server's news instead, and clsYYB tries again through the back-off
 * loop. The base class counts the bills being waited for and holds the pay mask while there are
 * any, so each way through a purchase has to reach EndWait. CreateChannel picks the class by the
 * channel's name.
 */
#include "account/pay_channel.h"

#include "account/pay.h"
#include "account/platform.h"
#include "base/codec.h"
#include "base/json.h"
#include "core/import.h"
#include "player/user.h"
#include "ui/window/loading_mask.h"
#include "ui/window/msg_box.h"

namespace tormelix::PAY {
namespace {

// Names the fields of the SDK's pay info, in their order.
Value namePayInfo(const BillId& billId, std::initializer_list<const char*> names) {
  // Without readable pay info the record stays empty, even of the platform's name.
  Value record = Value::Map();
  const std::optional<Value> info = NATIVE::GetPayInfo(billId);
  if (!info || !info->IsString()) return record;
  for (size_t position = 0; const char* name : names) {
    // The position moves on even when a field is missing, so a gap does not shift the names after
    // it. With {"uid", "session"}, field 0 is always the uid and field 1 the session.
    if (const auto field = NATIVE::FieldOf(info->AsString(), position++)) record.Set(name, *field);
  }
  if (const auto platformName = PLATFORM::GetPlatformName()) record.Set("platformName", *platformName);
  return record;
}

// The values have no names, so their order is what the SDK side goes by. Needs a logged-in player.
Value::Array describeBuyer(const Bill& bill) {
  const auto user = USER::GetInstance();
  return {user->GetId(), user->GetNickName(), std::to_string(user->GetLevel()), NumberText(bill.price),
          bill.id.ToValue()};
}

// No SDK takes part: the absent parameters send Pay straight to the server's check, and the nil
// check data says that there is no platform to ask.
class clsCommon : public clsBase {
  std::optional<Value::Array> GenNativePayParams(const Bill&) override { return std::nullopt; }
  Value GenCheckParams(const BillId&) override { return {}; }
};

class clsAppstore : public clsBase {
  std::optional<Value::Array> GenNativePayParams(const Bill& bill) override {
    // Unlike the other channels' flat lists, this is a single parameter that holds a map.
    Value record = Value::Map{{"billId", bill.id.ToValue()}, {"productId", bill.productId}};
    return Value::Array{std::move(record)};
  }

  Value GenCheckParams(const BillId& billId) override { return NATIVE::GetPayInfo(billId).value_or(Value::Map()); }

  // This replaces the default hook, so it has to end the wait itself, whatever the verdict. The
  // platform hears of the bill only if the server agreed.
  void OnCheckBill(const BillId& billId, bool ok) override {
    EndWait();
    if (ok) NATIVE::OnCheckBill(billId);
  }

  void OnCancelBill(const BillId& billId, bool ok) override {
    EndWait();
    if (ok) NATIVE::OnCancelBill(billId);
  }

  void Restore(const BillMap& bills) override {
    // The answer names one bill, which then goes on like a fresh payment, but without messages.
    NATIVE::PaymentRestore(JSON::Encode(Encode(bills)),
                           [](bool success, const BillId& billId) { success ? CheckPay(billId) : CancelBill(billId); });
  }
};

// These platforms tell the server of a payment themselves, and the client collects when the server pushes the news.
class clsPushed : public clsBase {
  // That news may never come after a failed check, so the player is not kept waiting for it.
  void OnCheckPay(const BillId&, bool, bool ok) override {
    // After a good check the mask stays up until the pushed news has led to CheckBill, whose
    // verdict ends the wait.
    if (!ok) EndWait();
  }
};

class clsHalvino : public clsPushed {
  std::optional<Value::Array> GenNativePayParams(const Bill& bill) override {
    return Value::Array{USER::GetInstance()->GetId(), NumberText(bill.price), bill.id.ToValue(), bill.item.Text(),
                        GImport<StoreTable>().Store.At(bill.type).Title};
  }
};

class clsUC : public clsPushed {
  std::optional<Value::Array> GenNativePayParams(const Bill& bill) override { return describeBuyer(bill); }

  Value GenCheckParams(const BillId& billId) override {
    return namePayInfo(billId, {"orderId", "amount", "payWay", "payWayName"});
  }
};

class clsXiaomi : public clsPushed {
  std::optional<Value::Array> GenNativePayParams(const Bill& bill) override {
    const auto user = USER::GetInstance();
    Value::Array params = describeBuyer(bill);
    // Follows the five values of describeBuyer, which makes eight in all.
    params.insert(params.end(), {std::to_string(user->GetVipLevel()), std::to_string(PLATFORM::GetServerId()),
                                 std::to_string(user->GetCash())});
    return params;
  }

  Value GenCheckParams(const BillId& billId) override { return namePayInfo(billId, {"uid", "session"}); }
};

class clsYYB : public clsBase {
  // The platform counts in tenths of a yuan.
  std::optional<Value::Array> GenNativePayParams(const Bill& bill) override {
    // A price of 6 is sent as 60.
    return Value::Array{NumberText(bill.price * 10)};
  }

  Value GenCheckParams(const BillId& billId) override {
    return namePayInfo(billId, {"openid", "openkey", "pay_token", "pf", "pfkey"});
  }

  // A good check sends nothing further and leaves the mask up, to be lowered when the bill is
  // collected. A bad one frees the player at once and keeps checking in the background instead of
  // cancelling.
  void OnCheckPay(const BillId& billId, bool showMsg, bool ok) override {
    if (ok) {
      MSG_BOX::CreateTips("购买成功");
    } else {
      EndWait();
      RestoreLoop(billId, showMsg);
    }
  }

  void Restore(const BillMap& bills) override {
    // Whether these were paid is unknown, so each enters the back-off loop, without tips.
    for (const auto& [billId, bill] : bills) RestoreLoop(billId, false);
  }
};

}  // namespace

// Two bills made in a row raise the count to 2 under a single mask; the first EndWait leaves 1,
// and the second unlocks it. A refused bill is not counted, as no later step would settle it.
void clsBase::OnMakeBill(bool ok) {
  if (!ok) return;
  ++payMaskCount_;
  if (IsAlive(payMask_)) return;
  payMask_ = LOADING_MASK_WINDOW::Create();
  payMask_->Lock();
}

void clsBase::EndWait() {
  // Restored and pushed bills are settled too, though nobody waits for them.
  payMaskCount_ = std::max(0, payMaskCount_ - 1);
  // The member is cleared before the unlocking, so the next bill gets a new mask.
  if (payMaskCount_ == 0 && IsAlive(payMask_)) std::exchange(payMask_, nullptr)->Unlock();
}

void clsBase::OnCheckPay(const BillId& billId, bool, bool ok) { ok ? CheckBill(billId) : CancelBill(billId); }

// A new channel class takes effect only with a line here; any other name gives null, which turns
// paying off.
std::shared_ptr<clsBase> CreateChannel(std::string_view channelName) {
  if (channelName == mCHANNEL_COMMON) return New<clsCommon>();
  if (channelName == mCHANNEL_APPSTORE) return New<clsAppstore>();
  if (channelName == mCHANNEL_HALVINO) return New<clsHalvino>();
  if (channelName == mCHANNEL_UC) return New<clsUC>();
  if (channelName == mCHANNEL_XIAOMI) return New<clsXiaomi>();
  if (channelName == mCHANNEL_YYB) return New<clsYYB>();
  return nullptr;
}

}  // namespace tormelix::PAY
