/*
 * Settles where a skill's area lies and which candidates are in it. FindPoint fixes the anchor, as
 * an entity or a bare position; GetPosition adds the rule's offset once and keeps the result;
 * GetRangedTargetList then filters candidates by shape. FindPoint must have succeeded before a
 * position is asked for, as there is no anchor to start from otherwise.
 */
#include "battle/skill/region.h"

#include <numbers>

#include "battle/skill/pick_strategy.h"
#include "core/config.h"
#include "core/const.h"
#include "core/util.h"

namespace tormelix::REGION {
namespace {

// Has static lifetime because the region keeps only a reference to its rule.
constexpr PointSpec kAtDelegator{};

// How far beyond the farthest row a random offset may reach.
constexpr double kFarthestY = -1;

// Measured between the edges of the footprints, where there are any.
double distanceTo(Entity& target, const Point3& center, const Entity* centerEntity) {
  // Centres 3 and 4 apart lie 5 from each other; footprints reaching 1 each leave 3, and a height
  // difference of 4 makes the distance 5.
  const Vector3 way = target.GetPosition() - center;
  const double dx = std::abs(way.x);
  const double dy = std::abs(way.y);
  const double between = std::sqrt(dx * dx + dy * dy);
  double planar = between - target.GetContainLength(dx, dy, between);
  if (centerEntity) planar -= centerEntity->GetContainLength(dx, dy, between);
  // Overlapping footprints give a negative gap, which squaring would turn into a real distance.
  planar = std::max(0.0, planar);
  return std::sqrt(planar * planar + way.z * way.z);
}

void keepInRing(EntityList& candidates, const Point3& center, const Entity* centerEntity, DistanceRange range) {
  std::erase_if(candidates, [&](Entity* each) {
    if (!each->CanBeTargeted()) return true;
    const double distance = distanceTo(*each, center, centerEntity);
    // Both limits belong to the ring.
    return distance < range.min || distance > range.max;
  });
}

Point3 meanPosition(const EntityList& entities) {
  Point3 sum;
  for (Entity* each : entities) sum += each->GetPosition();
  // The list must not be empty; FindPoint has turned that case away.
  return sum / static_cast<double>(entities.size());
}

}  // namespace

// A rule overrides the anchor passed in, which is then dropped so that FindPoint searches by the
// rule.
clsBase::clsBase(const RegionSpec& shape, Entity& caster, Entity& delegator, EntityRef anchor,
                 const std::optional<PointSpec>& rule)
    : Entity(BATTLE_ENTITY::TYPE_REGION),
      shape_(shape),
      rule_(rule ? *rule : kAtDelegator),
      caster_(caster),
      delegator_(Ref(&delegator)),
      anchor_(rule ? nullptr : std::move(anchor)) {
  SetTroop(caster.GetTroop());
  SetIsTarget(true);
}

bool clsBase::FindPoint(const EntityList& candidates) {
  // A second call keeps the first anchor, whatever its candidates are.
  if (anchor_ || anchorPosition_) return true;
  // The front line is a place, so this works even without candidates.
  if (rule_.Strategy == PickStrategy::Frontline) {
    anchorPosition_ = delegator_->GetFrontLinePosition();
    return true;
  }
  const EntityList found = findAnchorEntities(candidates);
  if (found.empty()) return false;
  // A point lies amid all that were picked: two of them at x 2 and 6 give 4. Otherwise the first
  // picked is the anchor and the others are ignored.
  if (rule_.Type == PointType::Point) {
    anchorPosition_ = meanPosition(found);
  } else {
    anchor_ = Ref(found.front());
  }
  return true;
}

EntityList clsBase::findAnchorEntities(const EntityList& candidates) const {
  // These two ignore the candidates, the distance and whether the entity can be targeted.
  if (rule_.Strategy == PickStrategy::Self) return {delegator_.get()};
  if (rule_.Strategy == PickStrategy::Caster) return {&caster_};

  EntityList inReach = candidates;
  if (rule_.Distance) {
    keepInRing(inReach, delegator_->GetPosition(), delegator_.get(), *rule_.Distance);
  } else {
    std::erase_if(inReach, [](Entity* each) { return !each->CanBeTargeted(); });
  }
  return PICK_STRATEGY::GenPickedTargetList(rule_.Strategy, rule_.StrategyParam, rule_.Amount, *delegator_,
                                            std::move(inReach));
}

Point3 clsBase::GetPosition() {
  // From here on the region stays put, even if its anchor moves.
  if (!position_) {
    const Point3 anchor = anchor_ ? anchor_->GetPosition() : anchorPosition_.value();
    position_ = rule_.Offset ? applyOffset(anchor, *rule_.Offset) : anchor;
  }
  return *position_;
}

Point3 clsBase::applyOffset(Point3 position, const PointOffset& offset) const {
  if (offset.random) {
    const double distance = UTIL::Random(offset.rangeMin, offset.rangeMax);
    const double angle = UTIL::Random(2 * std::numbers::pi);
    position.x += distance * std::cos(angle);
    // Only the random part is clamped; the fixed offset below is added afterwards and can reach
    // past these bounds.
    position.y = std::clamp<double>(position.y + distance * std::sin(angle), kFarthestY, GRID::kRows);
    // A point at exactly the height of the air force stays there, and any other drops to the
    // ground.
    if (position.z != CONFIG::GetFightInfo().airforceLogicHeight.Value) position.z = 0;
  }
  // Only x is mirrored by camp, so that one row serves both sides.
  return position + Vector3{GRID::RearSign(GetCamp()) * offset.x, offset.y, offset.z};
}

EntityList clsBase::GetRangedTargetList(EntityList candidates) {
  switch (shape_.Type) {
    case RegionType::All:
      // Even the dead: a skill that picks one of them is spent on it.
      break;
    case RegionType::Circular:
      // For a bare position there is no anchor entity, and the distance runs to the point itself.
      keepInRing(candidates, GetPosition(), anchor_.get(), {shape_.Param.min, shape_.Param.max});
      break;
    case RegionType::Sector: keepSector(candidates); break;
    // The candidates are not consulted: the answer is the anchor, or the region itself if that is
    // a bare position.
    case RegionType::Pointing: return {&GetPoint()};
  }
  return candidates;
}

// A sector that lies at its own apex has no axis, and is a whole ring. A unit at the apex has no direction, and is
// outside: a bounce, whose sector lies on the unit just hit, goes on to another.
void clsBase::keepSector(EntityList& candidates) {
  const Point3 apex = delegator_->GetPosition();
  // Reversed, the sector opens on the side of the delegator that faces away from the region.
  const Vector3 axis = shape_.reverse ? apex - GetPosition() : GetPosition() - apex;
  keepInRing(candidates, apex, anchor_.get(), {shape_.Param.min, shape_.Param.max});
  std::erase_if(candidates, [&](Entity* each) {
    const Vector3 way = each->GetPosition() - apex;
    // The angle counts from the axis to either side, so 30 spans 60 in all. The zero length is
    // tested first, as such a way has no angle.
    return VECTOR::Length(way) == 0 || VECTOR::AngleE(axis, way) * CONST::RAD_TO_ANGLE > shape_.Param.angle;
  });
}

}  // namespace tormelix::REGION
