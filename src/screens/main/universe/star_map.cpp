/*
 * Divides the map by lines parallel to its rising diagonal, reduces angles to one turn, and adds a
 * touch mask to the running scene's canvas.
 */
#include "screens/main/universe/star_map.h"

#include <cmath>

#include "ui/scene.h"
#include "ui/window/touch_lock.h"

namespace tormelix::UNIVERSE {
namespace {

double heightOverDiagonal(const engine::Rect& area, engine::Vec2 point) {
  return (point.y - area.y) - area.height * (point.x - area.x) / area.width;
}

}  // namespace

// Rounding down also lifts negative angles: -kQuarterTurn becomes 3 * kQuarterTurn.
double Reduced(double radians) { return radians - std::floor(radians / kFullTurn) * kFullTurn; }

// In an area 900 by 600 at the origin, the point (0, 500) lies 500 over the diagonal, past the
// limit of 400.
bool MapArea::IsAboveLTLine(engine::Vec2 point) const { return heightOverDiagonal(*this, point) > 2 * height / 3; }
bool MapArea::IsBelowRBLine(engine::Vec2 point) const { return heightOverDiagonal(*this, point) < -2 * height / 3; }

engine::NodePtr BlockMapTouches() {
  engine::NodePtr layer = WINDOW_BASE::CreateMask();
  SCENE::GetRunningScene()->Canvas(SCENE::CANVAS_WINDOW_MASK).AddChild(layer);
  return layer;
}

}  // namespace tormelix::UNIVERSE
