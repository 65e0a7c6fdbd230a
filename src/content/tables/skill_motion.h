// The columns of a skill that say how its bullets and its caster move. Speeds are in grid cells a second.
#pragma once

#include <optional>

#include "base/fields.h"

namespace tormelix {

class Decoder;
class Value;

enum class CurveType { Line, Parabola, Rotate, Point, Blink, Forback };
TORMELIX_ENUM_NAMES(CurveType, "line", "parabola", "rotate", "point", "blink", "forback")

enum class CurveAnchor {
  Self,
  Target,
  Caster,
  ScreenCenter,
  OwnTeamFront,
  OwnTeamCenter,
  OwnTeamBack,
  OppoTeamFront,
  OppoTeamCenter,
  OppoTeamBack,
};
TORMELIX_ENUM_NAMES(CurveAnchor, "self", "target", "caster", "screencenter", "ownteamfront", "ownteamcenter",
                    "ownteamback", "oppoteamfront", "oppoteamcenter", "oppoteamback")

// A named position and an offset from it, whose x is mirrored for the defending side. Without an offset, tables
// write the name alone.
struct CurveEnd {
  CurveAnchor at = CurveAnchor::Self;
  double x = 0;
  double y = 0;
  double z = 0;

  TORMELIX_FIELDS(at, x, y, z)
  bool DecodeFrom(const Value& value, Decoder& decoder);
};

struct CurveParams {
  std::optional<CurveEnd> from;
  std::optional<CurveEnd> to;
  std::optional<double> angle;  // Degrees upward from the direction of the enemy.
  std::optional<double> length;
  std::optional<double> speed;
  std::optional<double> gravity;

  TORMELIX_FIELDS(from, to, angle, length, speed, gravity)
};

// For a bullet or caster that hits what it passes through. Tables write it as [maxHits, refreshSeconds].
struct HitParams {
  int maxHits = 0;
  double refreshSeconds = 0;  // After this long it may hit the same unit again.

  bool DecodeFrom(const Value& value, Decoder& decoder);
};

// One bullet for each picked target, or one for each region, which picks its targets when the bullet lands.
enum class BulletAim { Entity, Region };
TORMELIX_ENUM_NAMES(BulletAim, "entity", "region")

struct BulletScaleSpec {
  double x = 1;
  double y = 1;

  TORMELIX_FIELDS(x, y)
};

}  // namespace tormelix
