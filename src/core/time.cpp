/*
 * Turns instants into local dates, times and durations, and date texts back into instants. The one
 * thing it remembers is the server's lead over the device clock, which is added on each request
 * for the game's time, so a change of the device clock after the last correction shifts that time
 * too.
 */
#include "core/time.h"

#include <fmt/format.h>

#include <cstdlib>

#include "base/clock.h"
#include "base/text.h"
#include "core/host.h"
#include "core/runtime.h"

namespace tormelix::TIME {
namespace {

constexpr DateTime TIME_BASE{2004, 1, 1};

struct State {
  int64_t serverClientDiff = 0;
};

int64_t orDeviceTime(std::optional<int64_t> time) { return time ? *time : GetClock().Seconds(); }

// Appends the three runs of digits of "2015-02-03" or "12:00:00"; false for any other form.
bool appendTriple(std::string_view text, std::string_view separator, std::vector<int>& fields) {
  // Nine digits give at most 999999999, which fits an int, so stoi cannot overflow.
  constexpr size_t kMaxDigits = 9;
  const std::vector<std::string> parts = Split(text, separator);
  for (const std::string& part : parts) {
    if (part.empty() || part.size() > kMaxDigits || part.find_first_not_of("0123456789") != part.npos) return false;
    fields.push_back(std::stoi(part));
  }
  return parts.size() == 3;
}

}  // namespace

const Clock& GetClock() { return Runtime::Current().GetHost().clock; }

int64_t GetTimeNow() { return GetClock().Seconds() + ModuleState<State>().serverClientDiff; }

void SetServerClientTimeDiff(int64_t serverTime) {
  // With the server at 1000 and the device at 940 the difference is 60, so at device time 950
  // GetTimeNow gives 1010.
  ModuleState<State>().serverClientDiff = serverTime - GetClock().Seconds();
}

double GetTimeOfDay() { return GetClock().now(); }

int64_t GetDayBeginTime(std::optional<int64_t> time) { return GetClock().DayBegin(orDeviceTime(time)); }

int GetRelaDayNo(std::optional<int64_t> time) {
  // 36 hours after the base make 1 whole day, plus 1, so day 2.
  return static_cast<int>(std::abs(orDeviceTime(time) - GetClock().FromLocal(TIME_BASE)) / kSecondsPerDay) + 1;
}

std::string sSec2DateTime(std::optional<int64_t> sec) {
  const int64_t instant = orDeviceTime(sec);
  const DateTime local = GetClock().ToLocal(instant);
  // The instant is passed on explicitly: without one GetuDate would take the corrected clock, and
  // the date might not belong to the time beside it.
  return fmt::format("{} {:02}:{:02}:{:02}", GetuDate(instant), local.hour, local.minute, local.second);
}

std::string GetuDate(std::optional<int64_t> time) {
  const DateTime local = GetClock().ToLocal(time ? *time : GetTimeNow());
  return fmt::format("{:04}-{:02}-{:02}", local.year, local.month, local.day);
}

int64_t sDate2Sec(std::string_view dateTime) {
  const std::vector<std::string> halves = Split(dateTime, " ");
  std::vector<int> fields;
  // The date has to be read first, as both calls append to one list: "2015-02-03 12:00:00" gives
  // 2015, 2, 3, 12, 0, 0. A failure may leave the list partly filled, but it is then not used.
  if (halves.size() != 2 || !appendTriple(halves[0], "-", fields) || !appendTriple(halves[1], ":", fields)) {
    return GetClock().Seconds();
  }
  return GetClock().FromLocal({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]});
}

bool IsLeapYear(int year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

std::optional<int> GetLastDayOfMonth(int month, std::optional<int> year) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return std::nullopt;
  if (month == 2 && IsLeapYear(year ? *year : GetClock().ToLocal(GetClock().Seconds()).year)) return 29;
  return kDays[month - 1];
}

DurationText SecToDes(int64_t diff, bool strip) {
  // 7325 seconds are 0 days, 2 hours, 122 % 60 = 2 minutes and 5 seconds: the words are 2小时2分钟5秒,
  // or 2小时 when stripped, and the clock is 02:02:05. Zero gives empty words and 00:00:00.
  const int64_t days = diff / kSecondsPerDay;
  const int64_t hours = diff / kSecondsPerHour % 24;
  const int64_t minutes = diff / 60 % 60;
  const int64_t seconds = diff % 60;

  DurationText text;
  for (const auto& [count, unit] : {std::pair{days, "天"}, {hours, "小时"}, {minutes, "分钟"}, {seconds, "秒"}}) {
    if (count > 0 && (!strip || text.words.empty())) text.words += fmt::format("{}{}", count, unit);
  }
  text.clock = fmt::format("{}{:02}:{:02}:{:02}", days > 0 ? fmt::format("{} ", days) : "", hours, minutes, seconds);
  return text;
}

}  // namespace tormelix::TIME
