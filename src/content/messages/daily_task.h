// Server module DAILYTASK, and the client functions of the daily task window that the server calls.
#pragma once

#include "content/save_data.h"

namespace tormelix::msg::daily_task {

using Counts = decltype(UserSaveData::DailyTaskOfType1Num);
using Claims = decltype(UserSaveData::DailyTaskRewardReceive);

// A refusal answers `err`, with the day's counters and claims for a task of a time window.
struct ReceiveReward {
  static constexpr std::string_view kModule = "DAILYTASK", kAction = "GS01DailyTaskReceiveReward";
  std::string storageName;
  TORMELIX_FIELDS(storageName)

  struct Reply {
    std::optional<bool> ok;
    std::optional<std::string> err;
    std::optional<bool> isEnergy;
    std::optional<int> energyValue;  // The player's energy once the reward is in.
    std::optional<Counts> dailyTaskOfType1Num;
    std::optional<Claims> dailyTaskRewardReceive;
    TORMELIX_FIELDS(ok, err, isEnergy, energyValue, dailyTaskOfType1Num, dailyTaskRewardReceive)
  };
};

// The day's new counters and claims.
struct ZeroRefreshData {
  std::optional<Counts> dailyTaskType1Num;
  std::optional<Claims> dailyTaskRewardReceive;
  std::optional<int64_t> timeNow;
  TORMELIX_FIELDS(dailyTaskType1Num, dailyTaskRewardReceive, timeNow)
};

struct ZeroRefreshLogicFunc {
  static constexpr std::string_view kModule = "DAILY_TASK_WINDOW", kFunction = "ZeroRefreshLogicFunc";
  ZeroRefreshData keyData;
  TORMELIX_FIELDS(keyData)
};

// When a task's time window has opened or closed.
struct ReddotData {
  int64_t serverNowTime = 0;
  TORMELIX_FIELDS(serverNowTime)
};

struct RefreshReddotFromServer {
  static constexpr std::string_view kModule = "DAILY_TASK_WINDOW", kFunction = "RefreshReddotFromServer";
  ReddotData keyData;
  TORMELIX_FIELDS(keyData)
};

}  // namespace tormelix::msg::daily_task
