// What a player can claim each day: the daily tasks, the sign-in and the run of consecutive logins.
#pragma once

#include "content/save_data.h"
#include "content/tables/activity_table.h"

namespace tormelix {

enum class DailyTaskState {
  Hidden,       // Above the player's level, claimed, past its window, or for VIPs only.
  InProgress,   // A counter short of its target.
  NotYet,       // Before its window.
  Unavailable,  // Listed, but never claimable.
  Claimable,
};

DailyTaskState StateOfDailyTask(const DailyTaskRow& task, const UserSaveData& user, int minuteOfDay);
bool IsDailyTaskCanReceive(const Tables& tables, const UserSaveData& user, int minuteOfDay);

// The VIP task pays by the player's VIP level.
std::string DailyTaskRewardId(const Tables& tables, const DailyTaskRow& task, int vipLevel);

bool IsTodaySignIn(const UserSaveData& user);
void SetTodaySignInInfo(UserSaveData& user);

// The calendar's cell n holds the prize of the month's n-th sign-in.
const LoginRow* SignInPrize(const Tables& tables, const CalendarDay& today, int cell);

bool IsContinueLoginAllRewardReceive(const UserSaveData& user);
void SetContinueLoginRewardHasReceived(UserSaveData& user, int continueDays);

}  // namespace tormelix
