// How roles are classified. Tables and formulas hold these as their numbers.
#pragma once

#include <string_view>

namespace tormelix {

enum class CharKind { CHAR_TYPE_HERO = 1, CHAR_TYPE_NORMAL = 2, CHAR_TYPE_BUILDING = 3 };
enum class Race { CHAR_RACE_NIL = 0, CHAR_RACE_RURADU = 1, CHAR_RACE_VIRA = 2, CHAR_RACE_RORAVED = 3 };
enum class Floor { FLOOR_GROUND = 1, FLOOR_AIR = 2 };

// The name that attributes and skill filters use for a race.
constexpr std::string_view RaceName(Race race) {
  constexpr std::string_view kNames[] = {"None", "Ruradu", "Vira", "Roraved"};
  return kNames[static_cast<int>(race)];
}

namespace CONST {

using CharKind::CHAR_TYPE_BUILDING;
using CharKind::CHAR_TYPE_HERO;
using CharKind::CHAR_TYPE_NORMAL;

using Race::CHAR_RACE_NIL;
using Race::CHAR_RACE_RORAVED;
using Race::CHAR_RACE_RURADU;
using Race::CHAR_RACE_VIRA;

using Floor::FLOOR_AIR;
using Floor::FLOOR_GROUND;

}  // namespace CONST
}  // namespace tormelix
