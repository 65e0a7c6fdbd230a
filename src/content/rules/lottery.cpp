#include "content/rules/lottery.h"

#include "content/tables/lottery_table.h"

namespace tormelix {

LotteryFreeness IsLotteryFree(const LotteryRow& row, const LotteryRecord& record, int64_t now) {
  if (row.FreeNum && record.freeDrawCount >= *row.FreeNum) return {};
  if (!row.FreeNum && !row.FreeInterval) return {};
  const int64_t left = record.freeDrawTime + row.FreeInterval.value_or(0) - now;
  if (left > 0) return {.secondsLeft = left};
  return {.isFree = true};
}

LotteryPrice GetLotteryResource(const LotteryRow& row, LotteryMode mode) {
  const double price = row.Price.value_or(0);
  switch (mode) {
    case LOTTERY_MODE_NORMAL: return {row.ResourceType, price};
    case LOTTERY_MODE_TEN_TIME: return {row.ResourceType, price * 10 * row.Discount.value_or(1)};
    case LOTTERY_MODE_FREE: break;
  }
  return {row.ResourceType, 0};
}

int DrawCount(LotteryMode mode) { return mode == LOTTERY_MODE_TEN_TIME ? 10 : 1; }

}  // namespace tormelix
