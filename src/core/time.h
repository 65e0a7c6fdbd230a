// The server-corrected clock, and the calendar of the device's time zone. Instants are seconds since the epoch.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/clock.h"

namespace tormelix::TIME {

// The device's own clock and zone.
const Clock& GetClock();

int64_t GetTimeNow();
void SetServerClientTimeDiff(int64_t serverTime);
// The device clock with its fraction, for measuring short spans.
double GetTimeOfDay();

// An absent instant is the device clock's, not the server's.
int64_t GetDayBeginTime(std::optional<int64_t> time = {});
int GetRelaDayNo(std::optional<int64_t> time = {});  // 2004-01-01 is day 1.
std::string sSec2DateTime(std::optional<int64_t> sec = {});

// "2015-02-03"; an absent instant is GetTimeNow().
std::string GetuDate(std::optional<int64_t> time = {});

// The instant of "year-month-day hour:minute:second"; the device clock's for any other text.
int64_t sDate2Sec(std::string_view dateTime);

bool IsLeapYear(int year);
std::optional<int> GetLastDayOfMonth(int month, std::optional<int> year = {});

struct DurationText {
  std::string words;  // "1天1小时1分钟1秒"; only the largest unit when stripped.
  std::string clock;  // "1 01:01:01"
};
DurationText SecToDes(int64_t diff, bool strip = false);

}  // namespace tormelix::TIME
