// The zodiac climb's rules, as the client shows them and the server applies them.
#pragma once

#include <optional>
#include <string>

#include "base/clock.h"
#include "content/tables/zodiac_table.h"

namespace tormelix::ZODIAC_RULES {

inline constexpr int kOpenLevel = 25;
inline constexpr int kBestAssess = 9;  // Only a star once won with it may be skipped.
inline constexpr int kFirstConstellation = 1;

// 9 for a fight that lost at most a twentieth of the troop, down to 1 for one that lost it all.
int AssessForLosses(double lostShare);

// `format` with `value` in place of its one placeholder (%d, %s, %g or %f, with any flags, width or precision); "%%"
// is a percent sign. None when it has no placeholder, more than one, or one of another kind.
std::optional<std::string> FillOneNumber(std::string_view format, double value);

// The climb starts over at 0:00 on Monday, local time.
int64_t WeekBegin(const Clock& clock, int64_t now);

// A climber's standing: the star uid reached, the scores won on the way, and when it got there.
struct Standing {
  int progress = 0;
  int score = 0;
  int64_t finishTime = 0;
  int64_t userId = 0;
};

// Whether `a` ranks above `b`: further, then a higher score, then sooner, then the lower user id.
bool RanksAbove(const Standing& a, const Standing& b);

}  // namespace tormelix::ZODIAC_RULES
