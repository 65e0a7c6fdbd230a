// How a role's attributes grow with its level, star and quality.
#pragma once

#include <optional>

#include "base/fields.h"
#include "content/attribute.h"
#include "content/growth_curve.h"

namespace tormelix {

inline constexpr int ROLE_LEVEL_MAX = 100;
inline constexpr int ROLE_STAR_MAX = 5;
inline constexpr int ROLE_QUALITY_MAX = 12;

// The 28 attributes that every role has an equation for are one run of the enum.
inline constexpr Attribute kFirstDynaAttr = Attribute::MaxHp;
inline constexpr size_t kDynaAttrCount = 28;
static_assert(static_cast<size_t>(Attribute::AntiBanskillRate) + 1 ==
              static_cast<size_t>(kFirstDynaAttr) + kDynaAttrCount);

constexpr std::optional<size_t> DynaAttrIndex(Attribute attribute) {
  const size_t index = static_cast<size_t>(attribute) - static_cast<size_t>(kFirstDynaAttr);
  return index < kDynaAttrCount ? std::optional(index) : std::nullopt;
}

// What a role has reached. It is all that an equation depends on.
struct RoleRank {
  int level = 1;
  int star = 1;
  int quality = 1;
};

// Every equation has one form: start x Star^(star - 1) x Quality^(quality - 1) x Factor.
struct GrowthEquation {
  bool Curve = false;  // Whether the parameter is a growth curve, read at the level, or the start itself.
  double Star = 1;
  double Quality = 1;
  double Factor = 1;
  TORMELIX_FIELDS(Curve, Star, Quality, Factor)

  double Apply(double start, const RoleRank& rank) const;
};

// An equation with its parameter.
struct Growth {
  GrowthEquation equation;
  double constant = 0;
  GrowthCurve curve;

  // None beyond the end of the curve.
  std::optional<double> At(const RoleRank& rank) const;
};

}  // namespace tormelix
