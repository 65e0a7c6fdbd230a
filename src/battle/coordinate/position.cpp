/*
 * Maps battlefield points and directions to screen places, draw order, mirroring and rotation. The
 * conversions share one Projection, built from the fight settings and the visible screen size.
 * GenScreenPosition applies the perspective of the point's row; the plain width and height
 * converters leave it out, so a caller that needs it must apply that row's `scale` itself.
 */
#include "battle/coordinate/position.h"

#include "battle/coordinate/grid.h"
#include "core/config.h"
#include "core/const.h"
#include "engine/director.h"

namespace tormelix::POSITION {
namespace {

// In cells, from the viewer's eye.
constexpr double kDistanceToFront = 15;
constexpr double kDistanceToZero = kDistanceToFront + GRID::kRows;

// Fractions of the screen's height.
constexpr double kGroundLine = 0.4;
constexpr double kFarRow = 0.1;

struct Projection {
  Projection() {
    const FightConfig& fight = CONFIG::GetFightInfo();
    const engine::Size screen = GetDirector().GetVisibleSize();
    center = screen.Center();
    groundLine = kGroundLine * screen.height;
    const double backEdge = center.x * fight.lastColumnPosition.Value;
    // Half the screen, less the margin at its edge, has to hold the extra columns of the air floor
    // as well.
    cellWidth = (center.x - backEdge) / (GRID::kColumns + fight.airforceBackColumns.Value);
    cellHeight = (groundLine - kFarRow * screen.height) / GRID::kRows;
    heightFactor = fight.airforceScreenHeight.Value * screen.height / fight.airforceLogicHeight.Value;
  }

  engine::Vec2 center;
  double groundLine;
  double cellWidth;
  double cellHeight;
  double heightFactor;
};

const Projection& projection() { return ModuleState<Projection>(); }

}  // namespace

ScreenPosition GenScreenPosition(const Point3& point) {
  const Projection& p = projection();
  // At y 0 this is 15 / 20 = 0.75 and at y 5 it is 1; y has to stay below 20.
  const double scale = kDistanceToFront / (kDistanceToZero - point.y);
  const double x = p.center.x - point.x * scale * p.cellWidth;
  // On a screen 1000 high cellHeight is 60, so ground at y 0 is drawn at height 310 and at y 5 at
  // height 10.
  const double y =
      p.groundLine - point.y * scale * p.cellHeight + point.z * scale * p.heightFactor - 1.5 * p.cellHeight;
  return {{x, y}, static_cast<int>(point.y * Z_ORDER_SCALE_Y + point.x * Z_ORDER_SCALE_X), scale};
}

ScreenDirection GenScreenDirection(const Vector3& direction) {
  const Projection& p = projection();
  const double scaleX = direction.x > 0 ? -1 : 1;
  const double dx = direction.x * p.cellWidth;
  const double dy = direction.y * p.cellHeight - direction.z * p.heightFactor;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length == 0) return {scaleX, 0};

  const double angle = std::acos(std::clamp(-dx / length, -1.0, 1.0)) * CONST::RAD_TO_ANGLE;
  // {-1, 0, 0} gives angle 0 and no turn. {1, 0, 0} gives -180 + 180 = 0 on a mirrored picture, so
  // it is flipped instead of being turned upside down.
  return {scaleX, (dy > 0 ? angle : -angle) + (direction.x < 0 ? 0 : 180)};
}

ScreenStatus GetScreenStatus(const Point3& point, const Vector3& direction) {
  const ScreenPosition position = GenScreenPosition(point);
  const ScreenDirection turn = GenScreenDirection(direction);
  return {position.point, position.zOrder, {position.scale * turn.scaleX, position.scale}, turn.rotation};
}

double GetScreenDistance(const Point3& a, const Point3& b) {
  return (GenScreenPosition(a).point - GenScreenPosition(b).point).Length();
}

double XToScreenWidth(double x) { return x * projection().cellWidth; }
double YToScreenHeight(double y) { return y * projection().cellHeight; }
double ZToScreenHeight(double z) { return z * projection().heightFactor; }
double ScreenWidthToX(double width) { return width / projection().cellWidth; }
double ScreenHeightToZ(double height) { return height / projection().heightFactor; }

Point3 GetScreenCenterPoint() {
  const ScreenPosition ground = GenScreenPosition({0, GRID::kMiddleRow, 0});
  // GenScreenPosition shrinks heights by the row's scale, so dividing by it gives the z that fills
  // the gap.
  return {0, GRID::kMiddleRow, ScreenHeightToZ(projection().center.y - ground.point.y) / ground.scale};
}

}  // namespace tormelix::POSITION
