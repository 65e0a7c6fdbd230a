// The area in which a skill looks for targets: a shape around an anchor. It is an entity itself, so that bullets can
// fly to it, effects play at it and summons appear in it.
#pragma once

#include <optional>

#include "battle/fight/battle_entity.h"
#include "content/tables/skill_targeting.h"

namespace tormelix::REGION {

class clsBase : public Entity {
 public:
  // Without a rule the region lies at `anchor`, or else at the delegator. Both specs must outlive it.
  clsBase(const RegionSpec& shape, Entity& caster, Entity& delegator, EntityRef anchor,
          const std::optional<PointSpec>& rule);

  // Searches for the anchor unless it is known, and answers whether there is one. Only then can the region be used.
  bool FindPoint(const EntityList& candidates);
  // The anchor; the region stands in for one that is a bare position.
  Entity& GetPoint() { return anchor_ ? *anchor_ : *this; }

  // Fixed when it is first asked for, which is when a random offset is drawn.
  Point3 GetPosition() override;

  EntityList GetRangedTargetList(EntityList candidates);

 private:
  EntityList findAnchorEntities(const EntityList& candidates) const;
  Point3 applyOffset(Point3 position, const PointOffset& offset) const;
  void keepSector(EntityList& candidates);

  const RegionSpec& shape_;
  const PointSpec& rule_;
  Entity& caster_;
  const EntityRef delegator_;
  // At most one of these two is set.
  EntityRef anchor_;
  std::optional<Point3> anchorPosition_;
  std::optional<Point3> position_;
};

}  // namespace tormelix::REGION
