#include "content/growth_curve.h"

#include <algorithm>
#include <cmath>

namespace tormelix {

std::optional<double> piecewiseFunction(double k, const GrowthCurve& curve) {
  if (curve.segments.empty() || curve.segments.back().end < k) return std::nullopt;
  double value = curve.base;
  double start = 1;
  for (const CurveSegment& segment : curve.segments) {
    const double steps = std::min(k, segment.end) - start;
    value = value * (1 + segment.a * std::pow(steps, segment.b)) + segment.c * steps;
    // At a breakpoint the next segment is still entered, with no steps: designers use that for a jump.
    if (k < segment.end) break;
    start = segment.end;
  }
  return std::floor(value * curve.multiplier + 0.5);
}

}  // namespace tormelix
