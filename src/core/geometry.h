// The perspective of the star maps: an eye looks at the origin of a plane, from somewhere above it.
#pragma once

#include "engine/geometry.h"

namespace tormelix::GEOMETRY {

// Where the eye looks from.
struct ViewFactors {
  double sinTheta = 0;
  double cosTheta = 1;
  double sinPhi = 0;
  double cosPhi = 1;
};

struct Projection {
  engine::Vec2 position;  // From the picture of the origin.
  double scale = 1;       // Grows as the point comes nearer.
  bool visible = false;   // The other two mean nothing for a point at or behind the eye.
};

// Both in degrees. The eye stands over the direction `theta` of the plane, and leans `phi` away from straight above it.
ViewFactors FigureK(double theta, double phi);

// The eye is `R` from the origin, and the picture plane `D` from the eye.
Projection PerspTransform(const ViewFactors& k, double D, double R, double x, double y, double z);

}  // namespace tormelix::GEOMETRY
