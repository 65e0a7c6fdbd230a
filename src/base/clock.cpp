/*
 * Reads the system's time and zone, and turns instants into calendar fields and back. The
 * conversions take the zone from utcOffset alone, so a replaced clock governs them too: the
 * instant is shifted by its offset and then handled as if it were UTC.
 */
#include "base/clock.h"

#include <chrono>
#include <ctime>

namespace tormelix {

Clock Clock::System() {
  const auto now = [] {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  };
  const auto utcOffset = [](int64_t instant) {
    const std::time_t time = instant;
    std::tm local{};
    localtime_r(&time, &local);
    return static_cast<int>(local.tm_gmtoff);
  };
  return {now, utcOffset};
}

DateTime Clock::ToLocal(int64_t instant) const {
  const std::time_t shifted = instant + utcOffset(instant);
  std::tm fields{};
  gmtime_r(&shifted, &fields);
  return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

int64_t Clock::FromLocal(const DateTime& local) const {
  std::tm fields{.tm_sec = local.second,
                 .tm_min = local.minute,
                 .tm_hour = local.hour,
                 .tm_mday = local.day,
                 .tm_mon = local.month - 1,
                 .tm_year = local.year - 1900};
  // timegm reads the fields as UTC, so this is still off by the zone's offset: at +3600, 01:00 on
  // 1 January 1970 gives 3600 here and 0 in the end.
  const int64_t shifted = timegm(&fields);
  // The offset depends on the instant that is sought, so the first guess is refined once.
  return shifted - utcOffset(shifted - utcOffset(shifted));
}

int64_t Clock::DayBegin(int64_t instant) const {
  const DateTime local = ToLocal(instant);
  return FromLocal({local.year, local.month, local.day});
}

}  // namespace tormelix
