// A purchase in the recharge store: the server makes a bill, the platform takes the money, the server checks that, and
// the client collects the bill. The goods arrive as the replies' updates.
#pragma once

#include <functional>

#include "content/messages/pay.h"

namespace tormelix::PAY {

// Opens the calls by which the server reports on bills.
void Init();

// Also false on a channel that has no way to pay.
bool GetEnabled();
void SetEnabled(bool enabled);

// Null for a bill that this client does not know.
const Bill* GetBillById(const BillId& billId);

// Buys the pack of that position in the store; the steps below follow by themselves.
void MakeBill(int typeId, std::function<void(const msg::pay::MakeBill::Reply&)> callback = {});

void Pay(const BillId& billId);
void CheckPay(const BillId& billId, bool showMsg = false);
void CheckBill(const BillId& billId);
void CancelBill(const BillId& billId);

// Takes up the unfinished bills of the login's reply.
void Restore(const std::optional<BillMap>& billMap);
// Checks the payment again, after a longer wait each time.
void RestoreLoop(const BillId& billId, bool showMsg);

void OnPaySuccess(const BillId& billId);
void OnRestore(const BillId& billId);

}  // namespace tormelix::PAY
