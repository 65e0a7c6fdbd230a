// Server module PAY. No platform stands behind it: a bill counts as paid when it is checked, and costs nothing.
#include <fmt/format.h>

#include "content/channel.h"
#include "server/modules/modules.h"
#include "server/player/lifecycle.h"

namespace tormelix::server {
namespace {

using namespace msg::pay;
using msg::Verdict;

struct BillLedger {
  static constexpr std::string_view kName = "bills";
  int made = 0;
  BillMap unfinished;
  TORMELIX_FIELDS(made, unfinished)

  Bill& At(const BillId& id) {
    Require(unfinished.contains(id), "订单不存在");
    return unfinished.at(id);
  }
};

// The row that the client sends along is not believed.
MakeBill::Reply makeBill(const MakeBill& request, Context& context) {
  const StoreRow* row = context.tables.Get<StoreTable>().Store.Find(request.typeId);
  Require(row, "商品不存在");
  auto bills = context.Load<BillLedger>();
  const Bill bill{.id = {fmt::format("{}-{}", context.save.Id, ++bills.made)},
                  .productId = row->AppstoreProductId.value_or(""),
                  .price = static_cast<double>(row->Price),
                  .item = {row->ItemId},
                  .type = request.typeId};
  bills.unfinished[bill.id] = bill;
  context.Keep(bills);
  return {.ok = true, .bill = bill};
}

Verdict checkPay(const CheckPay& request, Context& context) {
  auto bills = context.Load<BillLedger>();
  bills.At(request.billId).payed = true;
  context.Keep(bills);
  // These two collect as soon as the check succeeds; every other channel waits to be told.
  if (!IsOneOf(request.channelName, {mCHANNEL_COMMON, mCHANNEL_APPSTORE})) {
    context.PushAfterReply(OnPaySuccess{request.billId});
  }
  return {.ok = true};
}

Verdict checkBill(const CheckBill& request, Context& context) {
  auto bills = context.Load<BillLedger>();
  const Bill& bill = bills.At(request.billId);
  Require(bill.payed, "订单尚未支付");
  OnRecharge(context, context.tables.Get<StoreTable>().Goods.At(bill.item.Text()).Cash, static_cast<int>(bill.price));
  bills.unfinished.erase(request.billId);
  context.Keep(bills);
  return {.ok = true};
}

Verdict cancelBill(const CancelBill& request, Context& context) {
  auto bills = context.Load<BillLedger>();
  Require(!bills.At(request.billId).payed, "订单已经支付");
  bills.unfinished.erase(request.billId);
  context.Keep(bills);
  return {.ok = true};
}

}  // namespace

void AddPayHandlers(Handlers& handlers) {
  handlers.Add(makeBill);
  handlers.Add(checkPay);
  handlers.Add(checkBill);
  handlers.Add(cancelBill);
}

BillMap UnfinishedBills(const Context& context) { return context.Load<BillLedger>().unfinished; }

}  // namespace tormelix::server
