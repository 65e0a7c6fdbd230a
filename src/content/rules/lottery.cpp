/*
 * Answers two questions about a draw: `IsLotteryFree` says whether it is free, or how long until
 * it is, and `GetLotteryResource` gives the resource and price for a mode.
 */
#include "content/rules/lottery.h"

#include <fmt/format.h>

#include <cmath>

#include "content/tables/lottery_table.h"

namespace tormelix {

LotteryFreeness IsLotteryFree(const LotteryRow& row, const LotteryRecord& record, int64_t now) {
  // The cap comes first, so a used-up count gives no waiting time.
  if (row.FreeNum && record.freeDrawCount >= *row.FreeNum) return {};
  if (!row.FreeNum && !row.FreeInterval) return {};
  const int64_t left = record.freeDrawTime + row.FreeInterval.value_or(0) - now;
  if (left > 0) return {.secondsLeft = left};
  return {.isFree = true};
}

LotteryPrice GetLotteryResource(const LotteryRow& row, LotteryMode mode) {
  // A row without a price costs 0.
  const int64_t price = row.Price.value_or(0);
  switch (mode) {
    case LOTTERY_MODE_NORMAL: return {row.ResourceType, static_cast<double>(price)};
    case LOTTERY_MODE_TEN_TIME: {
      // In hundredths and divided once, so that a price that comes out whole is whole.
      const int64_t hundredths = price * 10 * row.Discount.value_or(Hundredths()).Count();
      return {row.ResourceType, static_cast<double>(hundredths) / Hundredths::kWhole};
    }
    case LOTTERY_MODE_FREE: break;
  }
  return {row.ResourceType, 0};
}

// A price of 13 at 85 hundredths makes ten draws 11050 / 100 = 110.5: shown as 110.5, charged as
// 111.
int64_t LotteryPrice::Charged() const { return static_cast<int64_t>(std::ceil(price)); }

std::string LotteryPrice::Shown() const {
  return price == std::floor(price) ? fmt::format("{}", static_cast<int64_t>(price)) : fmt::format("{:.1f}", price);
}

int DrawCount(LotteryMode mode) { return mode == LOTTERY_MODE_TEN_TIME ? 10 : 1; }

}  // namespace tormelix
