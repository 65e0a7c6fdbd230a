// Values that several parts of the client share. Those that the server needs too are in content/.
#pragma once

#include <numbers>

#include "content/char_kind.h"
#include "core/event_type.h"
#include "engine/geometry.h"

namespace tormelix::CONST {

// Dispatched on the global target.
inline constexpr EventType<> EVENT_APP_DID_ENTER_BACKGROUND{"EVENT_APP_DID_ENTER_BACKGROUND"};
inline constexpr EventType<> EVENT_APP_WILL_ENTER_FOREGROUND{"EVENT_APP_WILL_ENTER_FOREGROUND"};

// Logic advances in fixed steps, whatever the display does.
inline constexpr int FRAME_RATE = 60;

// The window, in pixels.
double DEVICE_WIDTH();
double DEVICE_HEIGHT();
// The design size.
double SCREEN_WIDTH();
double SCREEN_HEIGHT();
// The part of the design plane that the screen shows.
double VISIBLE_WIDTH();
double VISIBLE_HEIGHT();
// 1 on a screen of the design's shape, less on a squarer one.
double FIX_SCALE();

inline constexpr engine::Vec2 ZERO_POINT{0, 0};
inline constexpr engine::Vec2 ANCHOR_POINT_LEFT_TOP{0, 1};
inline constexpr engine::Vec2 ANCHOR_POINT_RIGHT_TOP{1, 1};

inline constexpr double RAD_TO_ANGLE = 180 / std::numbers::pi;
inline constexpr double ANGLE_TO_RAD = std::numbers::pi / 180;

}  // namespace tormelix::CONST
