// Whom one skill may affect, the regions that it lays out, and whom it has picked in them. Each is kept until it is
// dropped, because finding it draws from the battle's generator.
#pragma once

#include <array>
#include <optional>

#include "battle/fwd.h"
#include "core/event_type.h"

namespace tormelix {
struct SkillRow;
}

namespace tormelix::SKILL {

using RegionList = std::vector<std::shared_ptr<REGION::clsBase>>;

// The sides that a skill reaches just now.
struct CampView {
  const TROOP::clsTroop* own;
  bool reachesOwn;
  bool reachesEnemy;

  bool Holds(const Entity& entity) const;
};

class SkillTargets {
 public:
  explicit SkillTargets(clsBaseSkill& skill) : skill_(skill) {}

  bool CheckAvailable(const WARRIOR::clsWarrior& warrior) const;
  // The warriors of both teams that pass the row's filters. Summons join them, and the dead stay among them.
  const EntityList& GetAvailable();
  CampView GetCampView() const;
  // Those of them on the sides that the skill reaches.
  EntityList GetAvailableTargetList();

  // `update` finds them anew.
  const RegionList& GetRegionList(bool update = false);
  const EntityList& GetPickedTargetList(bool update = false);
  // Null when it finds none.
  Entity* GetFirstPicked();
  // What the row's `Target` yields in one region, in the order of their ids.
  EntityList PickInRegion(REGION::clsBase& region);

  // After each firing, so that the next picks anew.
  void DropPicks();
  // Between stages: everything.
  void Forget();

 private:
  void releaseRegions();
  EntityList findServents() const;

  clsBaseSkill& skill_;
  std::optional<EntityList> available_;
  std::array<EVENT::ListenerRef, 2> summonListeners_;
  std::optional<RegionList> regions_;
  std::optional<EntityList> picked_;
};

}  // namespace tormelix::SKILL
