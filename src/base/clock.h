// The wall clock and the time zone, as values that a test can replace, and the calendar that follows from them.
#pragma once

#include <cstdint>
#include <functional>

namespace tormelix {

inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  auto operator<=>(const DateTime&) const = default;
};

// Instants are seconds since the epoch.
struct Clock {
  std::function<double()> now;
  std::function<int(int64_t instant)> utcOffset;

  static Clock System();

  int64_t Seconds() const { return static_cast<int64_t>(now()); }
  DateTime ToLocal(int64_t instant) const;
  // Fields beyond their range carry over: day 32 of January is 1 February.
  int64_t FromLocal(const DateTime& local) const;
  int64_t DayBegin(int64_t instant) const;
};

}  // namespace tormelix
