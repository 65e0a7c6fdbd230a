// Server module PAY: a purchase in the recharge store, from the bill to the goods.
#pragma once

#include <map>

#include "content/messages/foreign_id.h"
#include "content/messages/replies.h"
#include "content/tables/store_table.h"

namespace tormelix {

using BillId = ForeignId;

struct Bill {
  BillId id;
  std::string productId;  // In the Apple store.
  double price = 0;       // In yuan.
  ForeignId item;
  int type = 0;  // A key of the store table.
  bool payed = false;
  bool checked = false;  // The goods have been collected.
  TORMELIX_FIELDS(id, productId, price, item, type, payed, checked)
};

using BillMap = std::map<BillId, Bill>;

namespace msg::pay {

struct MakeBill {
  static constexpr std::string_view kModule = "PAY", kAction = "GS01MakeBill";
  int typeId = 0;
  std::string channelName;
  std::optional<std::string> platformName;
  std::optional<StoreRow> row;
  TORMELIX_FIELDS(typeId, channelName, platformName, row)

  struct Reply {
    bool ok = false;
    std::optional<Bill> bill;
    std::optional<std::string> msg;
    TORMELIX_FIELDS(ok, bill, msg)
  };
};

struct CheckPay {
  static constexpr std::string_view kModule = "PAY", kAction = "GS01CheckPay";
  BillId billId;
  std::string channelName;
  std::optional<std::string> platformName;
  Value checkData;  // The platform's proof of payment, in the platform's own form.
  TORMELIX_FIELDS(billId, channelName, platformName, checkData)

  using Reply = Verdict;
};

// Collects the goods of a paid bill.
struct CheckBill {
  static constexpr std::string_view kModule = "PAY", kAction = "GS01CheckBill";
  BillId billId;
  TORMELIX_FIELDS(billId)

  using Reply = Verdict;
};

struct CancelBill {
  static constexpr std::string_view kModule = "PAY", kAction = "GS01CancelBill";
  BillId billId;
  TORMELIX_FIELDS(billId)

  using Reply = Verdict;
};

// The platform has told the server of the payment.
struct OnPaySuccess {
  static constexpr std::string_view kModule = "PAY", kFunction = "OnPaySuccess";
  BillId billId;
  TORMELIX_FIELDS(billId)
};

// The server wants the payment checked again.
struct OnRestore {
  static constexpr std::string_view kModule = "PAY", kFunction = "OnRestore";
  BillId billId;
  TORMELIX_FIELDS(billId)
};

}  // namespace msg::pay
}  // namespace tormelix
