// The five formation plans while they are being edited, and the rules of placement. It needs no screen, and works on
// copies: nothing is stored until its owner stores it.
#pragma once

#include <array>

#include "content/battle_array.h"
#include "screens/battle/setup/cells.h"

namespace tormelix {
struct UserSaveData;
}

namespace tormelix::TEAM_PANEL {

inline constexpr int BATTLE_ARRAY_CNT = 5;
using tormelix::SKILL_CNT;

using RoleIdMap = decltype(BattleArray::RoleIdMap);
using StarSkillMap = decltype(BattleArray::StarSkillMap);

// Heroes are listed together; every other role is listed with its race.
enum class RaceGroup { RACE_TYPE_HERO = -1, Ruradu = 1, Vira = 2, Roraved = 3 };
using RaceGroup::RACE_TYPE_HERO;

// Whatever names no plan is about the current one.
class TeamPlans {
 public:
  // Entries that the player could not field are dropped, and star skills take their present grades. `seed` stands in
  // for a first plan without units.
  TeamPlans(const Tables& tables, const UserSaveData& player, const BattleArrayMap& stored,
            const BattleArray* seed = nullptr);

  int GetCurrentPlan() const { return current_; }
  void SetCurrentPlan(int plan);
  const BattleArray& GetBattleArray(std::optional<int> plan = {}) const;
  void SetBattleArray(const BattleArray& record, int plan);
  void SetStarSkillMap(StarSkillMap skills, int plan);
  // What confirming stores: all the plans, with the current one as the first.
  BattleArrayMap WithCurrentFirst() const;

  // The player's roles by ascending type id, and the row of one of them.
  std::vector<int> ListRoles(RaceGroup group, Floor floor) const;
  const RoleRow& GetRow(int roleTypeId) const { return *roles_.at(roleTypeId); }

  const std::set<int>& GetIndexUnlockMap() const { return unlocked_; }
  // Unlocked and not taken.
  bool isIndexValid(int index) const;
  bool checkGridIndexValid(Cell base, const Footprint& size) const;
  // The free place nearest to the front, and there to the middle row.
  std::optional<int> findFesibleGrid(Floor floor, const Footprint& size) const;
  void SetIndexTaken(int index, bool taken);

  void Place(int baseIndex, int roleTypeId);
  void Remove(int baseIndex);

  int CountHeroes(Floor floor) const;
  bool HasRace(Race race) const;
  // Whether the player could take more star skills along; and could field an air force, but has none in the plan.
  bool LacksStarSkills() const;
  bool LacksAirForce() const;

 private:
  struct Plan {
    BattleArray record;
    std::set<int> taken;
  };

  Plan& current() { return plans_.at(current_ - 1); }
  const Plan& current() const { return plans_.at(current_ - 1); }
  // Empty for a role that the player lacks, and for a place that is not wholly on the grid.
  std::vector<int> cellsOf(int baseIndex, int roleTypeId) const;

  std::map<int, const RoleRow*> roles_;
  std::map<int, int> starSkillGrades_;
  std::set<int> unlocked_;
  std::array<Plan, BATTLE_ARRAY_CNT> plans_;
  int current_ = 1;
};

}  // namespace tormelix::TEAM_PANEL
