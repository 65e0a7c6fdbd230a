// What the carousel and its nebulae share: the area of the map, angles, and a pause in the player's touches.
#pragma once

#include <numbers>

#include "engine/node.h"

namespace tormelix::UNIVERSE {

inline constexpr double kHalfTurn = std::numbers::pi;
inline constexpr double kQuarterTurn = kHalfTurn / 2;
inline constexpr double kFullTurn = 2 * kHalfTurn;

// Of the carousel, in degrees clockwise.
inline constexpr double kCarouselTilt = 25;

// Into [0, kFullTurn).
double Reduced(double radians);

// Two parallel lines cut the screen into a diagonal band, which belongs to the front nebula, and two corners, from
// which the carousel is swiped. The lines themselves are part of the band.
struct MapArea : engine::Rect {
  bool IsAboveLTLine(engine::Vec2 point) const;
  bool IsBelowRBLine(engine::Vec2 point) const;
  bool InMoveRange(engine::Vec2 point) const { return IsAboveLTLine(point) || IsBelowRBLine(point); }
};

// Keeps touches from the map, but not from the HUD and the windows, until the caller removes the layer.
engine::NodePtr BlockMapTouches();

}  // namespace tormelix::UNIVERSE
