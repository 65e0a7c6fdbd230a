// Draws the battlefield in a fixed pseudo-perspective: rows nearer the viewer are lower, larger and in front.
#pragma once

#include "battle/coordinate/point.h"
#include "engine/geometry.h"

namespace tormelix::POSITION {

// The field spans about five times Z_ORDER_SCALE_Y; greater multiples lift a node above all of it.
inline constexpr int Z_ORDER_SCALE_Y = 10000;
inline constexpr int Z_ORDER_SCALE_X = 10;

// How long the pictures of beams and tethers are, before they are stretched between their ends.
inline constexpr double kLineArtLength = 450;

struct ScreenPosition {
  engine::Vec2 point;
  int zOrder = 0;
  double scale = 1;
};

// Pictures face the defenders; `scaleX` is -1 for one that is mirrored to face the attackers.
struct ScreenDirection {
  double scaleX = 1;
  double rotation = 0;
};

struct ScreenStatus {
  engine::Vec2 point;
  int zOrder = 0;
  engine::Vec2 scale;
  double rotation = 0;
};

ScreenPosition GenScreenPosition(const Point3& point);
ScreenDirection GenScreenDirection(const Vector3& direction);
ScreenStatus GetScreenStatus(const Point3& point, const Vector3& direction = {-1, 0, 0});
double GetScreenDistance(const Point3& a, const Point3& b);

double XToScreenWidth(double x);
double YToScreenHeight(double y);
double ZToScreenHeight(double z);
double ScreenWidthToX(double width);
double ScreenHeightToZ(double height);

// The point above the middle of the field that is drawn at the centre of the screen.
Point3 GetScreenCenterPoint();

// Touching counts.
constexpr bool HitTest(const Box& a, const Box& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z &&
         b.min.z <= a.max.z;
}

}  // namespace tormelix::POSITION
