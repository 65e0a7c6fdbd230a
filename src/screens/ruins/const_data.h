// The lost ruins' constants: the map and its fog grid (which the table's positions and fog cells fit), the pictures
// of the route lines, and the team set-up's tag and transition.
#pragma once

#include <string_view>

namespace tormelix::CONST_DATA {

inline constexpr double MAP_WIDTH = 3200;
inline constexpr double MAP_HEIGHT = 1800;
inline constexpr int FOG_COLUMNS = 40;
inline constexpr int FOG_ROWS = 24;

inline constexpr std::string_view RESOURCE_DIR = "publish/ui/lost_ruins/";
inline constexpr std::string_view kRuinsSheet = "publish/ui/lost_ruins/ruins.plist";
inline constexpr std::string_view kCloudSheet = "publish/ui/lost_ruins/cloud.plist";

// An open route, and one that has been walked. Their native widths lie near a route's length, so that a line grows
// in about half a second.
inline constexpr std::string_view LINE_IMG_PATH = "publish/ui/lost_ruins/line.png";
inline constexpr std::string_view LINE1_IMG_PATH = "publish/ui/lost_ruins/line1.png";
inline constexpr std::string_view LINE_ARMATURE_NAME = "lost_ruins_line";
inline constexpr std::string_view LINE1_ARMATURE_NAME = "lost_ruins_line1";

// The armature on the ruin where the player stands.
inline constexpr std::string_view kCurrentArmatureName = "colony_mine";

// The formation plans of the mode's battles.
inline constexpr std::string_view GamePlayTagName = "lost_ruins";
inline constexpr double TRANSITION_DURATION = 0.5;

}  // namespace tormelix::CONST_DATA
