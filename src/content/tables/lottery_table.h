// The lottery's three draws: what each costs, and how often it is free.
#pragma once

#include "content/resource.h"
#include "content/tables/hundredths.h"
#include "content/tables/tables.h"

namespace tormelix {

struct LotteryRow {
  std::string Name;
  tormelix::ResourceType ResourceType = mRESOURCE_TYPE_GAS;
  std::optional<int> Price;
  std::optional<Hundredths> Discount;  // Of ten draws at once.
  std::optional<int> FreeNum;          // Free draws until the counter is reset; no limit when absent.
  std::optional<int> FreeInterval;     // Seconds after a free draw before the next one is free.
  std::string ExRewardId;              // What every draw adds.
  TORMELIX_FIELDS(Name, ResourceType, Price, Discount, FreeNum, FreeInterval, ExRewardId)
};

struct SpecialLotteryRow {
  TORMELIX_FIELDS()
};

struct LotteryConfigRow {
  TORMELIX_FIELDS()
};

struct LotteryTable {
  static constexpr std::string_view kPath = "autocode/lottery";
  static LotteryTable Load(const TableFile& file);

  Sheet<int, LotteryRow> Lottery;
  Sheet<int, SpecialLotteryRow> SpecialLottery;  // By date, as yyyymmdd.
  Sheet<std::string, LotteryConfigRow> Config;
  TORMELIX_FIELDS(Lottery, SpecialLottery, Config)
};

}  // namespace tormelix
