// The chain of rewards for time spent online.
#pragma once

#include "content/tables/tables.h"

namespace tormelix {

struct OnlineRewardRow {
  int OnlineTime = 0;  // In seconds.
  std::string RewardId;
  std::string Title;
  TORMELIX_FIELDS(OnlineTime, RewardId, Title)
};

struct OnlineRewardStatus {
  enum Kind { REWARD_STATUS_READY = 1, REWARD_STATUS_ONTIME = 2, REWARD_STATUS_FINISH = 3 };

  Kind kind = REWARD_STATUS_FINISH;
  int64_t secondsLeft = 0;  // While it counts down.

  bool operator==(const OnlineRewardStatus&) const = default;
};

struct OnlineTable {
  static constexpr std::string_view kPath = "autocode/online";
  static OnlineTable Load(const TableFile& file);

  Sheet<int, OnlineRewardRow> Reward;  // By position in the chain.
  TORMELIX_FIELDS(Reward)

  OnlineRewardStatus GetOnlineRewardStatus(int position, int64_t secondsOnline) const;
};

}  // namespace tormelix
