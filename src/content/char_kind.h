// How roles are classified. Tables and formulas hold these as their numbers.
#pragma once

#include <string_view>

namespace tormelix {

enum class CharKind { Hero = 1, Normal = 2, Building = 3 };
enum class Race { None = 0, Ruradu = 1, Vira = 2, Roraved = 3 };
enum class Floor { Ground = 1, Air = 2 };

// The name that attributes and skill filters use for a race.
constexpr std::string_view RaceName(Race race) {
  constexpr std::string_view kNames[] = {"None", "Ruradu", "Vira", "Roraved"};
  return kNames[static_cast<int>(race)];
}

namespace CONST {

inline constexpr CharKind CHAR_TYPE_HERO = CharKind::Hero;
inline constexpr CharKind CHAR_TYPE_NORMAL = CharKind::Normal;
inline constexpr CharKind CHAR_TYPE_BUILDING = CharKind::Building;

inline constexpr Race CHAR_RACE_NIL = Race::None;
inline constexpr Race CHAR_RACE_RURADU = Race::Ruradu;
inline constexpr Race CHAR_RACE_VIRA = Race::Vira;
inline constexpr Race CHAR_RACE_RORAVED = Race::Roraved;

inline constexpr Floor FLOOR_GROUND = Floor::Ground;
inline constexpr Floor FLOOR_AIR = Floor::Air;

}  // namespace CONST
}  // namespace tormelix
