// Which zones of the legion trial are open on a day, and which races a zone or a rift turns away.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/fields.h"
#include "content/char_kind.h"

namespace tormelix {

// Zones 1 and 2 admit every race; zone 2 + r admits only race r.
inline constexpr int kTrialZoneCount = 5;
inline constexpr int kTrialDifficultyCount = 6;

// Zones 1 and 2 every day, one race zone on each weekday, and all of them on Sunday.
std::vector<int> OpenTrialZones(const DateTime& localDay);
// 0 for Sunday.
int WeekdayOf(const DateTime& day);

// By the name of the team set-up's race button that it dims.
using RaceButtons = std::map<std::string, Race, std::less<>>;
// What a place that admits only `admitted` turns away; nothing for Race::CHAR_RACE_NIL.
RaceButtons RefusedRaces(Race admitted);
// The race that is left when these are turned away, as the team set-up names it: "人族", "虫族", "神族", or none.
std::string RaceLimitName(const RaceButtons& refused);
// The races that the buttons stand for.
std::set<Race> RacesOf(const RaceButtons& buttons);

// The race that a trial zone admits, or None.
Race TrialZoneRace(int zoneId);

// A zone's record of the day.
struct TrialZoneData {
  std::optional<int> FinishTimes;  // Wins today.
  int CountDown = 0;
  bool operator==(const TrialZoneData&) const = default;
  TORMELIX_FIELDS(FinishTimes, CountDown)
};

}  // namespace tormelix
