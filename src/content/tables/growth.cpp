/*
 * Computes an attribute from a role's rank.
 */
#include "content/tables/growth.h"

#include <cmath>

namespace tormelix {

double GrowthEquation::Apply(double start, const RoleRank& rank) const {
  // At star 1 and quality 1 both powers are 1, leaving start x Factor.
  return start * std::pow(Star, rank.star - 1) * std::pow(Quality, rank.quality - 1) * Factor;
}

std::optional<double> Growth::At(const RoleRank& rank) const {
  // A constant start ignores the level.
  const std::optional<double> start = equation.Curve ? piecewiseFunction(rank.level, curve) : constant;
  if (!start) return std::nullopt;
  return equation.Apply(*start, rank);
}

}  // namespace tormelix
