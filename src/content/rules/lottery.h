// When a draw of the lottery is free, and what it costs otherwise. The client asks before it draws; the server
// charges by the same rule.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "base/fields.h"
#include "content/resource.h"

namespace tormelix {

struct LotteryRow;

enum class LotteryMode { LOTTERY_MODE_NORMAL = 1, LOTTERY_MODE_FREE = 2, LOTTERY_MODE_TEN_TIME = 3 };
using LotteryMode::LOTTERY_MODE_FREE;
using LotteryMode::LOTTERY_MODE_NORMAL;
using LotteryMode::LOTTERY_MODE_TEN_TIME;

inline constexpr int kGasLotteryId = 1;
inline constexpr int kSparLotteryId = 2;
inline constexpr int kSpecialLotteryId = 3;

// The server's record of one draw.
struct LotteryRecord {
  int freeDrawCount = 0;     // Free draws since the counter was last reset.
  int64_t freeDrawTime = 0;  // Of the last free draw, in seconds.

  bool operator==(const LotteryRecord&) const = default;
  TORMELIX_FIELDS(freeDrawCount, freeDrawTime)
};

// The prizes that the special draw shows today.
struct SpecialLotteryOffer {
  int primary = 0;
  std::map<int, int> secondary;  // Under the keys 1, 2 and 3.

  bool operator==(const SpecialLotteryOffer&) const = default;
  TORMELIX_FIELDS(primary, secondary)
};

struct LotteryFreeness {
  bool isFree = false;
  std::optional<int64_t> secondsLeft;  // While it waits to become free.

  bool operator==(const LotteryFreeness&) const = default;
};

struct LotteryPrice {
  ResourceType resource = mRESOURCE_TYPE_GAS;
  double price = 0;  // Unrounded: ten draws cost ten times the price by the discount.

  // What the draw takes from the purse: a coin begun is a coin paid.
  int64_t Charged() const;
  // The price as the panel shows it: whole prices without a fraction, others to a tenth.
  std::string Shown() const;

  bool operator==(const LotteryPrice&) const = default;
};

// Asked only of single draws: ten at once are never free.
LotteryFreeness IsLotteryFree(const LotteryRow& row, const LotteryRecord& record, int64_t now);

LotteryPrice GetLotteryResource(const LotteryRow& row, LotteryMode mode);

// The number of prizes that a draw in that mode gives.
int DrawCount(LotteryMode mode);

}  // namespace tormelix
