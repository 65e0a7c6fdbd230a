// The rows of the daily tasks, the achievements and the sign-in calendar. A key without a row gives null.
#pragma once

#include "content/tables/activity_table.h"
#include "core/import.h"

namespace tormelix::ACTIVITY {

inline const ActivityTable& GetTable() { return GImport<ActivityTable>(); }

inline const Sheet<int, DailyTaskRow>& getAllDailyTaskInfo() { return GetTable().DailyTask; }
inline const DailyTaskRow* getDailyTaskInfo(int key) { return GetTable().DailyTask.Find(key); }

inline const HonorRow* getHonorInfo(int achievementId) { return GetTable().Honor.Find(achievementId); }
inline const HonorTypeRow* getHonorTypeInfo(int bigClass) { return GetTable().HonorType.Find(bigClass); }

// By date, yyyymmdd.
inline const LoginRow* getLoginInfo(int date) { return GetTable().getLoginInfo(date); }
inline const ContinueLoginRow* getContinueLoginInfo(int days) { return GetTable().ContinueLogin.Find(days); }
inline const VipBadgeRow* getVipLevelInfo(int vipLevel) { return GetTable().VIPLevel.Find(vipLevel); }

inline const Sheet<int, RewardIconRow>& getAllRewardIconInfo() { return GetTable().RewardIcon; }
inline const RewardIconRow* getRewardIconInfo(int key) { return GetTable().RewardIcon.Find(key); }
// By display name.
inline std::optional<int> getUidFromName(std::string_view name) { return GetTable().getUidFromName(name); }
inline std::optional<std::string> getRewardIconPathInfo(std::string_view name) {
  return GetTable().getRewardIconPathInfo(name);
}

}  // namespace tormelix::ACTIVITY
