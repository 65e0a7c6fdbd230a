// The colony's constants, shared by its model, its map, its planets and its windows.
#pragma once

#include <string_view>

#include "content/save_data.h"
#include "engine/geometry.h"
#include "engine/platform.h"

namespace tormelix::CONST_DATA {

// What a refresh of the map marks.
enum class DataType { DATA_TYPE_INIT = 1, DATA_TYPE_OPEN_PLANET, DATA_TYPE_NEW_ENEMY };
using DataType::DATA_TYPE_INIT;
using DataType::DATA_TYPE_NEW_ENEMY;
using DataType::DATA_TYPE_OPEN_PLANET;

using ColonyEnemyType::ENEMY_TYPE_NPC;
using ColonyEnemyType::ENEMY_TYPE_USER;

// An unexplored planet has none.
enum class PlanetStatus { PLANET_STATUS_OWNED = 1, PLANET_STATUS_ENEMY_NPC, PLANET_STATUS_ENEMY_USER };
using PlanetStatus::PLANET_STATUS_ENEMY_NPC;
using PlanetStatus::PLANET_STATUS_ENEMY_USER;
using PlanetStatus::PLANET_STATUS_OWNED;

using ColonyInfoType::INFO_TYPE_ENEMY_NPC;
using ColonyInfoType::INFO_TYPE_ENEMY_USER;
using ColonyInfoType::INFO_TYPE_MAIN_ATTACK;
inline constexpr int INFO_STATUS_NEW = kColonyInfoStatusNew;

// The star map, and the grid of planets over it. The table's cells agree with these.
inline constexpr double UNIVERSE_WIDTH = 3200;
inline constexpr double UNIVERSE_HEIGHT = 2400;
inline constexpr int UNIVERSE_COLUMNS = 16;
inline constexpr int UNIVERSE_ROWS = 12;
inline constexpr engine::Vec2 MainPos{-26, 180};

// The eye looks from below the map, leaning back, as the table's angles say. It stands further off than the table's
// distances, in the same ratio: so the planet at the view point keeps its size, and the nearest corner of the map,
// almost 2000 below the view point when the view is at the top, still lies well in front of the eye instead of
// swelling to fill the screen.
inline constexpr double PERSP_PARAMS_THETA = -90;
inline constexpr double PERSP_PARAMS_PHI = 45;
inline constexpr double PERSP_PARAMS_D = 1800;
inline constexpr double PERSP_PARAMS_R = 3000;

// The map follows the finger.
inline constexpr double CONTROL_DIRECT = -1;

inline constexpr int COLONY_BACKGROUND_LAYER_Z = 0;
inline constexpr int COLONY_UNIVERSE_LAYER_Z = 1;
inline constexpr int COLONY_TOUCH_LAYER_Z = 2;

inline constexpr std::string_view RESOURCE_DIR = "publish/ui/colonize/";
// The names under the planets: every font of the game is one typeface.
inline constexpr engine::Font FONT_PLANET_NAME{.size = 40, .bold = true};

inline constexpr std::string_view GamePlayTagName = "colony";
inline constexpr std::string_view GamePlayTagNameGuard = "colony_guard";
inline constexpr double TRANSITION_DURATION = 0.5;  // The team set-up fades in.

}  // namespace tormelix::CONST_DATA
