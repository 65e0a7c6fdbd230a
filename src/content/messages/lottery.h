// Server module LOTTERY: the three draws. The server rolls the prizes and keeps the free-draw counters.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "content/resource.h"
#include "content/rules/lottery.h"

namespace tormelix::msg::lottery {

struct RequestInitData {
  static constexpr std::string_view kModule = "LOTTERY", kAction = "GS01RequestInitData";
  TORMELIX_FIELDS()

  struct Reply {
    std::map<int, LotteryRecord> record;  // For each of the three draws.
    SpecialLotteryOffer special;
    TORMELIX_FIELDS(record, special)
  };
};

// What both draws answer.
struct DrawReply {
  std::optional<LotteryRecord> record;  // Of the draw, after it.
  TypedRewardMap rewardMap;             // Everything at once.
  // One prize an element, in its item part, for a draw of several.
  std::optional<std::vector<TypedRewardMap>> rewardList;
  TORMELIX_FIELDS(record, rewardMap, rewardList)
};

struct DrawLottery {
  static constexpr std::string_view kModule = "LOTTERY", kAction = "GS01DrawLottery";
  int lotteryId = 0;
  LotteryMode modeType = LOTTERY_MODE_NORMAL;
  TORMELIX_FIELDS(lotteryId, modeType)

  using Reply = DrawReply;
};

struct SpecialLottery {
  static constexpr std::string_view kModule = "LOTTERY", kAction = "GS01SpecialLottery";
  int lotteryId = kSpecialLotteryId;
  TORMELIX_FIELDS(lotteryId)

  using Reply = DrawReply;
};

}  // namespace tormelix::msg::lottery
