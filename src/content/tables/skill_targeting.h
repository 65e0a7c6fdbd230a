// The columns of a skill that say whom it reaches and picks. Distances are in grid cells.
#pragma once

#include <optional>

#include "base/fields.h"
#include "content/attribute.h"
#include "content/char_kind.h"

namespace tormelix {

class Decoder;
class Value;

// Seen from the caster; a bewitched caster has the two sides swapped.
enum class TargetCamp { CAMP_SELF = 0, CAMP_OPPO = 1, CAMP_BOTH = 2 };
enum class TargetFloor { Ground = 0, Air = 1, Both = 2 };
enum class HeroFilter { NoHeroes = 0, HeroesOnly = 1, Any = 2 };

// Tables write it as a list of race names.
class RaceSet {
 public:
  bool Contains(Race race) const { return (bits_ & bitOf(race)) != 0; }
  bool DecodeFrom(const Value& value, Decoder& decoder);

 private:
  static unsigned bitOf(Race race) { return 1U << static_cast<int>(race); }

  unsigned bits_ = 0;
};

// Tables write it as [min, max].
struct DistanceRange {
  double min = 0;
  double max = 0;

  bool DecodeFrom(const Value& value, Decoder& decoder);
};

enum class RegionType { All, Circular, Sector, Pointing };
TORMELIX_ENUM_NAMES(RegionType, "all", "circular", "sector", "pointing")

// Tables write it as [min, max] or, for a sector, [min, max, angle].
struct RegionParam {
  double min = 0;
  double max = 0;
  double angle = 0;  // Degrees to either side of the sector's axis.

  bool DecodeFrom(const Value& value, Decoder& decoder);
};

struct RegionSpec {
  int Amount = 1;
  RegionType Type = RegionType::All;
  RegionParam Param;
  bool reverse = false;  // Turns a sector's axis around.

  TORMELIX_FIELDS(Amount, Type, Param, reverse)
};

enum class PickStrategy {
  Self,  // The delegator.
  Caster,
  Master,
  Servent,
  Region,
  Point,
  Frontline,
  All,
  Random,
  Nearest,
  Farthest,
  AttrMost,
  AttrLeast,
};
TORMELIX_ENUM_NAMES(PickStrategy, "self", "caster", "master", "servent", "region", "point", "frontline", "all",
                    "random", "nearest", "farthest", "attrMost", "attrLeast")

struct PickParam {
  std::optional<Attribute> attribute;  // Always there for `AttrMost` and `AttrLeast`.
  bool ignoreTaunt = false;
  bool repeatable = false;

  TORMELIX_FIELDS(attribute, ignoreTaunt, repeatable)
};

// What each region yields.
struct TargetSpec {
  PickStrategy Strategy = PickStrategy::All;
  int Amount = 1;
  PickParam StrategyParam;

  TORMELIX_FIELDS(Strategy, Amount, StrategyParam)
  void Validate() const;
};

// The first unit that the strategy gives, or the average position of all that it gives.
enum class PointType { Entity, Point };
TORMELIX_ENUM_NAMES(PointType, "entity", "point")

struct PointOffset {
  double x = 0;  // Negative is toward the enemy.
  double y = 0;
  double z = 0;
  bool random = false;
  double rangeMin = 0;
  double rangeMax = 0;

  TORMELIX_FIELDS(x, y, z, random, rangeMin, rangeMax)
};

// How each region finds its point.
struct PointSpec {
  PointType Type = PointType::Entity;
  PickStrategy Strategy = PickStrategy::Self;
  int Amount = 1;
  std::optional<DistanceRange> Distance;  // From the delegator.
  PickParam StrategyParam;
  std::optional<PointOffset> Offset;

  TORMELIX_FIELDS(Type, Strategy, Amount, Distance, StrategyParam, Offset)
  void Validate() const;
};

}  // namespace tormelix
