// The player's climb through the zodiac, as the server keeps it in the mode's task record: one definition for the
// module that keeps it and for whoever prepares a climb, so that the stored form cannot drift.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "content/rules/zodiac.h"

namespace tormelix::server {

inline constexpr std::string_view kZodiacTaskKey = "zodiac";

struct ZodiacClimb {
  int64_t Week = 0;      // When the climb began: a Monday's midnight.
  int64_t ReadWeek = 0;  // The climb that the client last read.
  int Constellation = ZODIAC_RULES::kFirstConstellation;
  int StarProgress = 0;
  int RefreshTimes = 0;
  std::vector<int> Buffs;  // The effects bought on this climb, in order.
  TORMELIX_FIELDS(Week, ReadWeek, Constellation, StarProgress, RefreshTimes, Buffs)
};

}  // namespace tormelix::server
