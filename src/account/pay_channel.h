// The steps of a purchase that differ by distribution channel.
#pragma once

#include "content/messages/pay.h"
#include "core/object.h"

namespace tormelix::LOADING_MASK_WINDOW {
class clsLoadingMask;
}

namespace tormelix::PAY {

class clsBase : public clsObject {
 public:
  // The pay mask covers the screen from the first bill made until the last is settled.
  void OnMakeBill(bool ok);
  void EndWait();

  // What the platform's SDK needs to take the money; nothing when there is none to take.
  virtual std::optional<Value::Array> GenNativePayParams(const Bill& bill) = 0;
  // What the server needs to check the payment with the platform; nil when no platform is involved.
  virtual Value GenCheckParams(const BillId&) { return Value::Map(); }

  // Each takes the server's verdict on that step.
  virtual void OnCheckPay(const BillId& billId, bool showMsg, bool ok);
  virtual void OnCheckBill(const BillId&, bool) { EndWait(); }
  virtual void OnCancelBill(const BillId&, bool) { EndWait(); }

  // Takes the bills of earlier runs of which no payment is known.
  virtual void Restore(const BillMap&) {}

 private:
  int payMaskCount_ = 0;
  std::shared_ptr<LOADING_MASK_WINDOW::clsLoadingMask> payMask_;
};

// Null for a channel that has no way to pay.
std::shared_ptr<clsBase> CreateChannel(std::string_view channelName);

}  // namespace tormelix::PAY
