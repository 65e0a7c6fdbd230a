/*
 * Turns planet numbers into places on the screen. The constructor fixes the focus and the view for
 * one progress, and Place then projects each planet against them, so a new progress needs a new
 * camera.
 */
#include "screens/ladder/spiral.h"

#include <cmath>
#include <numbers>

namespace tormelix::TIAN_TI_WINDOW {
namespace {

constexpr double kLowestZ = 1200;

}  // namespace

double SpiralAngle(const SpiralGeometry& geometry, double position) {
  // The spiral's length up to θ is about a·θ²/2; solving for position · planetDist spaces the
  // planets evenly. Position 1 gives √(1300/256), about 2.25 radians.
  return std::sqrt(2 * position * geometry.planetDist / geometry.radiusA);
}

// The geometry is held by reference and must outlive the camera.
SpiralCamera::SpiralCamera(const SpiralGeometry& geometry, int count, double progress)
    : geometry_(geometry), progress_(progress), limit_(count - geometry.suffixCount) {
  const double camera = progress > limit_ ? limit_ : progress;
  const double theta = SpiralAngle(geometry, camera);
  cameraRadius_ = geometry.radiusA * theta;
  focus_ = {cameraRadius_ * std::cos(theta), cameraRadius_ * std::sin(theta)};
  k_ = GEOMETRY::FigureK(theta * 180 / std::numbers::pi, geometry.phi);
}

PlanetPlace SpiralCamera::Place(int index) const {
  const bool isFixed = progress_ > limit_;
  // With limit 90 and progress 95, planet 95 is drawn at 90 and planet 3 at -2, which is dropped.
  const double drawn = isFixed ? index + limit_ - progress_ : index;
  // The first planets slide below the spiral's start when the camera stands still at its end: they are not drawn.
  if (drawn < 0 || (isFixed && drawn >= limit_ + geometry_.suffixCount)) return {};
  const double theta = SpiralAngle(geometry_, drawn);
  const double radius = geometry_.radiusA * theta;
  const GEOMETRY::Projection seen =
      GEOMETRY::PerspTransform(k_, geometry_.eyeScreenDist, geometry_.eyeRadius, radius * std::cos(theta) - focus_.x,
                               radius * std::sin(theta) - focus_.y, 0);
  if (!seen.visible) return {};
  return {.position = seen.position,
          .scale = 2 * seen.scale * std::pow(0.1 + radius / cameraRadius_, 0.2),
          .zOrder = static_cast<int>(kLowestZ - seen.position.y),
          .visible = true};
}

}  // namespace tormelix::TIAN_TI_WINDOW
