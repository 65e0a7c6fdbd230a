// Server module SIGNLOGIN: the month's sign-in and the run of consecutive logins, and the client function of the
// sign-in window that the server calls at midnight.
#pragma once

#include "content/messages/achievement.h"

namespace tormelix::msg::sign_login {

struct Claimed {
  bool ok = false;
  std::optional<achievement::RoleMap> currentRoleMap;
  TORMELIX_FIELDS(ok, currentRoleMap)
};

// `day` is the ordinal of this sign-in in the month, not the date.
struct UserSignIn {
  static constexpr std::string_view kModule = "SIGNLOGIN", kAction = "GS01UserSignIn";
  int day = 0;
  TORMELIX_FIELDS(day)

  using Reply = Claimed;
};

struct ReceiveContinueLoginReward {
  static constexpr std::string_view kModule = "SIGNLOGIN", kAction = "GS01ReceiveContinueLoginReward";
  int day = 0;
  TORMELIX_FIELDS(day)

  using Reply = Claimed;
};

struct ZeroRefreshData {
  std::optional<decltype(UserSaveData::ContinueLoginTimeRecord)> continueLoginTimeRecord;
  std::optional<decltype(UserSaveData::ContinueLoginRewardReceive)> continueLoginRewardReceive;
  std::optional<CalendarDay> yearMonthDay;
  std::optional<decltype(UserSaveData::SignInRecord)> signInRecord;
  std::optional<int64_t> timeNow;
  TORMELIX_FIELDS(continueLoginTimeRecord, continueLoginRewardReceive, yearMonthDay, signInRecord, timeNow)
};

struct ZeroRefreshLogicFunc {
  static constexpr std::string_view kModule = "USER_DAILYSIGNIN_WINDOW", kFunction = "ZeroRefreshLogicFunc";
  ZeroRefreshData keyData;
  TORMELIX_FIELDS(keyData)
};

}  // namespace tormelix::msg::sign_login
