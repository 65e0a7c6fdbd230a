/*
 * Builds a map from its parts, measures a mapped box and undoes a map, with two colour helpers
 * beside that.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tormelix::engine {
namespace {

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

}  // namespace

double Vec2::Length() const { return std::hypot(x, y); }

Transform Transform::Compose(Vec2 position, Vec2 scale, double rotation, Vec2 skew) {
  Transform result{.a = scale.x, .d = scale.y};
  // Each step multiplies from the left, so it acts after those already in the result.
  if (skew != Vec2{}) result = Transform{.b = std::tan(radians(skew.y)), .c = std::tan(radians(skew.x))} * result;
  if (rotation != 0) {
    const double cos = std::cos(radians(rotation));
    const double sin = std::sin(radians(rotation));
    // With y upward this turns clockwise: at 90 degrees (1, 0) goes to (0, -1).
    result = Transform{cos, -sin, sin, cos} * result;
  }
  result.tx = position.x;
  result.ty = position.y;
  return result;
}

Rect Transform::Bounds(const Rect& box) const {
  const Vec2 center = Apply(box.Center());
  // Absolute values keep turned or mirrored sides from cancelling out: a 4 by 2 box turned by 90
  // degrees measures 2 by 4.
  const double width = std::abs(a * box.width) + std::abs(c * box.height);
  const double height = std::abs(b * box.width) + std::abs(d * box.height);
  return {center.x - width / 2, center.y - height / 2, width, height};
}

Transform Transform::Inverse() const {
  const double determinant = a * d - b * c;
  if (determinant == 0) {
    constexpr double kFar = std::numeric_limits<float>::max();
    return {0, 0, 0, 0, kFar, kFar};
  }
  Transform result{d / determinant, -b / determinant, -c / determinant, a / determinant};
  // The offset is still zero here, so this applies just the linear part.
  const Vec2 origin = result.Apply({-tx, -ty});
  result.tx = origin.x;
  result.ty = origin.y;
  return result;
}

Color Color::Of(int r, int g, int b, int a) {
  const auto byte = [](int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); };
  return {byte(r), byte(g), byte(b), byte(a)};
}

Color Color::Greyed() const {
  // Dividing by 6, not by the weights' sum of 4, also darkens: white becomes 170.
  const int grey = (r + 2 * g + b) / 6;
  return Of(grey, grey, grey, a);
}

}  // namespace tormelix::engine
