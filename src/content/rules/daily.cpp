/*
 * Decides what a player may claim today from the save data and the activity tables. A daily task
 * is tested for being claimed and for level before its type matters, and the check for any
 * claimable task uses that same state. Sign-ins are a list of days, and login rewards are flags by
 * day number, where `true` means waiting and `false` taken.
 */
#include "content/rules/daily.h"

#include <algorithm>

#include "base/lookup.h"
#include "content/tables/vip_table.h"

namespace tormelix {
namespace {

DailyTaskState stateOfWindow(const DailyTaskRow& task, int minuteOfDay) {
  const auto window = task.Window();
  if (!window) return DailyTaskState::Unavailable;
  if (minuteOfDay < window->first) return DailyTaskState::NotYet;
  // Both ends belong to the window: one from 720 to 840 is still claimable at minute 840 and
  // hidden at 841.
  return minuteOfDay <= window->second ? DailyTaskState::Claimable : DailyTaskState::Hidden;
}

// Days count from 1, and the length of the login record is the last day reached.
bool hasReachedDay(const UserSaveData& user, int day) {
  return day >= 1 && day <= std::ssize(user.ContinueLoginTimeRecord);
}

}  // namespace

DailyTaskState StateOfDailyTask(const DailyTaskRow& task, const UserSaveData& user, int minuteOfDay) {
  using enum DailyTaskState;
  const bool isClaimed = Lookup(user.DailyTaskRewardReceive, task.StorageName).value_or(false);
  if (isClaimed || task.LevelRequirement > user.Level) return Hidden;
  switch (task.TaskType) {
    case DailyTaskType::Counter:
      return Lookup(user.DailyTaskOfType1Num, task.StorageName).value_or(0) >= task.Target() ? Claimable : InProgress;
    case DailyTaskType::TimeWindow: return stateOfWindow(task, minuteOfDay);
    case DailyTaskType::Vip: return user.VipLevel > 0 ? Claimable : Hidden;
  }
  // Reached for a type value outside the three cases.
  return Hidden;
}

bool IsDailyTaskCanReceive(const Tables& tables, const UserSaveData& user, int minuteOfDay) {
  return std::ranges::any_of(tables.Get<ActivityTable>().DailyTask, [&](const auto& entry) {
    return StateOfDailyTask(entry.second, user, minuteOfDay) == DailyTaskState::Claimable;
  });
}

std::string DailyTaskRewardId(const Tables& tables, const DailyTaskRow& task, int vipLevel) {
  if (task.TaskType != DailyTaskType::Vip) return task.RewardId;
  const VipRow* vip = tables.Get<VipTable>().GetVipInfo(vipLevel);
  // A VIP level without a row gives an empty id.
  return vip ? vip->SweepVoucher : "";
}

bool IsTodaySignIn(const UserSaveData& user) {
  // Only the newest entry is looked at, which works as long as days are added in rising order.
  return !user.SignInRecord.empty() && user.SignInRecord.back() >= user.YearMonthDay.Day;
}

void SetTodaySignInInfo(UserSaveData& user) {
  // The test makes a second call on the same day harmless: the day is added once.
  if (!IsTodaySignIn(user)) user.SignInRecord.push_back(user.YearMonthDay.Day);
}

const LoginRow* SignInPrize(const Tables& tables, const CalendarDay& today, int cell) {
  if (cell < 1 || cell > 31 || today.Year > 9999) return nullptr;
  // The key is the date written as digits: cell 5 in March 2024 is 20240305. The bounds on cell
  // and year keep each part within its digits.
  return tables.Get<ActivityTable>().getLoginInfo(today.Year * 10000 + today.Month * 100 + cell);
}

// True when nothing is waiting, also for an empty map. A waiting flag on a day not yet reached
// does not count.
bool IsContinueLoginAllRewardReceive(const UserSaveData& user) {
  return std::ranges::none_of(user.ContinueLoginRewardReceive,
                              [&](const auto& day) { return day.second && hasReachedDay(user, day.first); });
}

void SetContinueLoginRewardHasReceived(UserSaveData& user, int continueDays) {
  // Without the test, a day not yet reached would gain an entry that marks its reward as taken.
  if (hasReachedDay(user, continueDays)) user.ContinueLoginRewardReceive[continueDays] = false;
}

}  // namespace tormelix
