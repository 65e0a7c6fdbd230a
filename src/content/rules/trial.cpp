/*
 * Tells which trial zones are open on a date and translates between zones, races and race buttons.
 * `OpenTrialZones` gets its weekday from `WeekdayOf`, which works by pure date arithmetic.
 * `RefusedRaces` builds the button map that `RaceLimitName` and `RacesOf` read back.
 */
#include "content/rules/trial.h"

#include <algorithm>

namespace tormelix {
namespace {

// Each race zone opens twice a week, three days apart.
constexpr int kRaceZoneOfWeekday[] = {0, 3, 4, 5, 3, 4, 5};

constexpr struct {
  std::string_view button;
  Race race;
} kRaceButtons[] = {
    {"btn_ren", Race::CHAR_RACE_RURADU}, {"btn_chong", Race::CHAR_RACE_VIRA}, {"btn_shen", Race::CHAR_RACE_RORAVED}};

}  // namespace

int WeekdayOf(const DateTime& day) {
  // Days since 1 March of year 0 of the proleptic calendar, which fell on a Wednesday.
  const int year = day.year - (day.month <= 2 ? 1 : 0);
  // Eras are 400 years of 146097 days. Division truncates toward zero, so negative years are
  // shifted first to round down.
  const int era = (year >= 0 ? year : year - 399) / 400;
  const int yearOfEra = year - era * 400;
  // Months count from March, which puts the leap day last: 1 March gives 0 and 1 April gives 155 /
  // 5 = 31.
  const int dayOfYear = (153 * (day.month + (day.month > 2 ? -3 : 9)) + 2) / 5 + day.day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  const int64_t days = int64_t{era} * 146097 + dayOfEra;
  // Day 0 was a Wednesday, hence the 3; the second remainder lifts negative results into 0 to 6.
  return static_cast<int>(((days + 3) % 7 + 7) % 7);
}

std::vector<int> OpenTrialZones(const DateTime& localDay) {
  const int weekday = WeekdayOf(localDay);
  // Sunday returns here, so the table's entry 0 is never used. A Wednesday gives 1, 2 and 5.
  if (weekday == 0) return {1, 2, 3, 4, 5};
  return {1, 2, kRaceZoneOfWeekday[weekday]};
}

RaceButtons RefusedRaces(Race admitted) {
  RaceButtons refused;
  // Without this, no race would equal the admitted one and all three would be refused.
  if (admitted == Race::CHAR_RACE_NIL) return refused;
  for (const auto& [button, race] : kRaceButtons) {
    if (race != admitted) refused.emplace(button, race);
  }
  return refused;
}

std::string RaceLimitName(const RaceButtons& refused) {
  // Taking two refused races from the sum of all three leaves the value of the third. An empty map
  // leaves the whole sum, which matches no case.
  int left = static_cast<int>(Race::CHAR_RACE_RURADU) + static_cast<int>(Race::CHAR_RACE_VIRA) +
             static_cast<int>(Race::CHAR_RACE_RORAVED);
  for (const auto& [button, race] : refused) left -= static_cast<int>(race);
  switch (static_cast<Race>(left)) {
    case Race::CHAR_RACE_RURADU: return "人族";
    case Race::CHAR_RACE_VIRA: return "虫族";
    case Race::CHAR_RACE_RORAVED: return "神族";
    default: return "";
  }
}

std::set<Race> RacesOf(const RaceButtons& buttons) {
  std::set<Race> races;
  for (const auto& [button, race] : buttons) races.insert(race);
  return races;
}

Race TrialZoneRace(int zoneId) {
  // Relies on the race values 1 to 3: zone 5 gives the race with value 3.
  return zoneId >= 3 && zoneId <= kTrialZoneCount ? static_cast<Race>(zoneId - 2) : Race::CHAR_RACE_NIL;
}

}  // namespace tormelix
