#include "core/geometry.h"

#include <cmath>

#include "core/const.h"

namespace tormelix::GEOMETRY {
namespace {

constexpr double kNearestDepth = 1;
// Sizes fall off more gently than distances do, so that far planets stay large enough to tap.
constexpr double kSizeFalloff = 0.7;

}  // namespace

ViewFactors FigureK(double theta, double phi) {
  const double around = theta * CONST::ANGLE_TO_RAD;
  const double lean = phi * CONST::ANGLE_TO_RAD;
  return {std::sin(around), std::cos(around), std::sin(lean), std::cos(lean)};
}

Projection PerspTransform(const ViewFactors& k, double D, double R, double x, double y, double z) {
  const double towardEye = x * k.cosTheta + y * k.sinTheta;
  const double depth = R - towardEye * k.sinPhi - z * k.cosPhi;
  if (depth < kNearestDepth) return {};
  const engine::Vec2 seen{y * k.cosTheta - x * k.sinTheta, z * k.sinPhi - towardEye * k.cosPhi};
  return {seen * (D / depth), std::pow(D / depth, kSizeFalloff), true};
}

}  // namespace tormelix::GEOMETRY
