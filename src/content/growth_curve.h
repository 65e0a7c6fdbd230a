// The piecewise curve on which attributes, skill prices and some skill formulas grow.
#pragma once

#include <optional>
#include <vector>

namespace tormelix {

// Over the d steps since the previous breakpoint, a value v becomes v * (1 + a * d^b) + c * d.
struct CurveSegment {
  double end = 0;
  double a = 0;
  double b = 0;
  double c = 0;
};

// Tables write it as [base, multiplier, [end, a, b, c], ...], with rising ends.
struct GrowthCurve {
  double base = 0;
  double multiplier = 1;
  std::vector<CurveSegment> segments;
};

// The curve's value at k, rounded half up; none beyond its last breakpoint.
std::optional<double> piecewiseFunction(double k, const GrowthCurve& curve);

}  // namespace tormelix
