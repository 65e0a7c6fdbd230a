// Where the ladder's planets stand: on a flat spiral r = a·θ, seen in perspective from above, with the planet at the
// progress at the focus. Past the last positions the camera stays, and the planets slide inward along the spiral.
#pragma once

#include "core/geometry.h"

namespace tormelix::TIAN_TI_WINDOW {

struct SpiralGeometry {
  double radiusA = 256;
  double planetDist = 650;
  double eyeScreenDist = 626.4;
  double eyeRadius = 1200;
  double phi = 60;
  int suffixCount = 10;
};

struct PlanetPlace {
  engine::Vec2 position;  // From the focus.
  double scale = 1;
  int zOrder = 0;
  bool visible = false;
};

// The angle of a position of the spiral, in radians; none below 0.
double SpiralAngle(const SpiralGeometry& geometry, double position);

// Of planet `index` (from 1) of `count`, with `progress` at the focus.
class SpiralCamera {
 public:
  SpiralCamera(const SpiralGeometry& geometry, int count, double progress);

  PlanetPlace Place(int index) const;

 private:
  const SpiralGeometry& geometry_;
  double progress_;
  double limit_;
  double cameraRadius_ = 0;
  engine::Vec2 focus_;
  GEOMETRY::ViewFactors k_;
};

}  // namespace tormelix::TIAN_TI_WINDOW
