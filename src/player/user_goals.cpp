// What the player works toward and claims: sign-ins, daily tasks and achievements.
#include "base/lookup.h"
#include "content/rules/daily.h"
#include "core/import.h"
#include "core/time.h"
#include "player/achievement.h"
#include "player/user.h"
#include "ui/reddot.h"

namespace tormelix::USER {

// Keeps just the local calendar day of the time: two times on the same local day store the same
// Year, Month and Day, and the hour is dropped.
void clsUser::SetSignInDateTime(int64_t time) {
  const DateTime date = TIME::GetClock().ToLocal(time);
  save_->YearMonthDay = {.Year = date.year, .Month = date.month, .Day = date.day};
}

void clsUser::SetTodaySignInInfo() { tormelix::SetTodaySignInInfo(*save_); }

bool clsUser::IsTodaySignIn() const { return tormelix::IsTodaySignIn(*save_); }

void clsUser::SetContinueLoginRewardHasReceived(int continueDays) {
  tormelix::SetContinueLoginRewardHasReceived(*save_, continueDays);
}

bool clsUser::IsContinueLoginAllRewardReceive() const { return tormelix::IsContinueLoginAllRewardReceive(*save_); }

std::optional<int> clsUser::GetDailyTaskNumber(std::string_view name) const {
  return Lookup(save_->DailyTaskOfType1Num, name);
}

// The count is written before the test, because IsDailyTaskCanReceive reads the save and has to
// see it. This method can switch the red dot on but does not switch it off.
void clsUser::SetDailyTaskNumber(const std::string& name, int count) {
  save_->DailyTaskOfType1Num[name] = count;
  if (IsDailyTaskCanReceive()) REDDOT::SetActive("task", true);
}

// A name without an entry counts as not received yet.
bool clsUser::GetDailyTaskRewardReceive(std::string_view name) const {
  return Lookup(save_->DailyTaskRewardReceive, name).value_or(false);
}

bool clsUser::IsDailyTaskCanReceive() const {
  const DateTime now = TIME::GetClock().ToLocal(TIME::GetTimeNow());
  // The time of day goes in as minutes since local midnight: 18:30 becomes 18 * 60 + 30 = 1110.
  return tormelix::IsDailyTaskCanReceive(GetTables(), *save_, now.hour * 60 + now.minute);
}

void clsUser::SetAchievement(int achievementId) { replaceAchievementId(*save_, achievementId); }

int64_t clsUser::GetAccumulationNumbericalNumber(std::string_view name) const {
  return Lookup(save_->AccumulationNumbericalArray, name).value_or(0);
}

int clsUser::GetArmyNumberFromIndex(int quality) const { return Lookup(save_->ArmyQualityArray, quality).value_or(0); }

// The three named tasks have maps of their own with integer keys, while the rest share `others`,
// keyed by task name and then by the index as text, so 7 is looked up as "7". An unknown task
// gives nullopt, and contains is asked before at, which needs the name to exist.
std::optional<std::variant<int, StarRecords::Stars>> clsUser::GetStarRateFromIndex(const std::string& taskName,
                                                                                   int index) const {
  const StarRecords& records = GetPlanetArray();
  if (taskName == "dipper") return Lookup(records.dipper, index);
  if (taskName == "zodiac") return Lookup(records.zodiac, index);
  if (taskName == "trial") return Lookup(records.trial, index);
  if (!records.others.contains(taskName)) return std::nullopt;
  return Lookup(records.others.at(taskName), std::to_string(index));
}

void clsUser::SetAchievementAccumulationNumber(const std::string& name, int64_t value) {
  save_->AccumulationNumbericalArray[name] = value;
  RefreshAchievementSignals();
}

void clsUser::SetAchievementArmyQuality(int quality, int count) {
  save_->ArmyQualityArray[quality] = count;
  RefreshAchievementSignals();
}

void clsUser::SetAchievementPlanetStar(std::string_view taskName, const StarRecord& record) {
  save_->PlanetArray.Store(taskName, record);
  RefreshAchievementSignals();
}

bool clsUser::IsAchievementCanReceive() const { return tormelix::IsAchievementCanReceive(GetTables(), *save_); }

// Works out claimability once, so the red dot and the event's listeners get the same answer, and
// the dot also goes off when nothing is left to claim. The three setters above call this after
// their write, since the test reads the save.
void clsUser::RefreshAchievementSignals() {
  const bool canReceive = IsAchievementCanReceive();
  REDDOT::SetActive("achievement", canReceive);
  DispatchEvent(EVENT_ACHIEVEMENT_UPDATE, canReceive);
}

}  // namespace tormelix::USER
