/*
 * Keeps the edited plans, each as a record of units and star skills with the set of cells that its
 * units take. Stored records enter through SetBattleArray, which filters them and rebuilds the
 * taken cells; later edits go through Place and Remove, which change record and cells together.
 * The search for a free place and the validity checks read the unlocked cells, shared by all
 * plans, and the taken cells of the current plan. The roles must be loaded before a record,
 * because a unit's size comes from its row.
 */
#include "screens/battle/setup/team_plans.h"

#include <algorithm>
#include <ranges>

#include "base/error.h"
#include "content/save_data.h"
#include "content/tables/user_table.h"

namespace tormelix::TEAM_PANEL {
namespace {

// The hero test comes first, so a hero whose race is Vira is listed with the heroes. For the rest,
// the cast relies on RaceGroup using the same numbers as CharRace.
RaceGroup groupOf(const RoleRow& row) {
  return row.CharType == CharKind::CHAR_TYPE_HERO ? RACE_TYPE_HERO : static_cast<RaceGroup>(row.CharRace);
}

bool isInAir(int index) { return Cell::At(index).floor == Floor::FLOOR_AIR; }

// The rows in which a unit's top may stand, from the middle outward, the lower one first.
std::vector<int> rowsFromMiddle(int unitRows) {
  const int last = GRID::kRows - unitRows;
  const int middle = last / 2;
  std::vector<int> rows{middle};
  // With last at 4 the order is 2, 3, 1, 4, 0; with last at 3 it is 1, 2, 0, 3. The lower side is
  // never the shorter one, so its end can end the loop, while the upper side needs its own check.
  for (int distance = 1; middle + distance <= last; ++distance) {
    rows.push_back(middle + distance);
    if (middle - distance >= 0) rows.push_back(middle - distance);
  }
  return rows;
}

}  // namespace

TeamPlans::TeamPlans(const Tables& tables, const UserSaveData& player, const BattleArrayMap& stored,
                     const BattleArray* seed)
    : starSkillGrades_(player.StarSkillGrades), unlocked_(UnlockedCells(tables.Get<UserTable>(), player.Level)) {
  for (const int typeId : std::views::keys(player.Role)) {
    // Only the address of the row is kept, so the tables must outlive this object. A role without
    // a row is left out, and its units are then dropped from the records.
    if (const RoleRow* row = tables.Get<RoleTable>().Role.Find(typeId)) roles_[typeId] = row;
  }
  for (const auto& [plan, record] : stored) {
    if (plan >= 1 && plan <= BATTLE_ARRAY_CNT) SetBattleArray(record, plan);
  }
  // The check runs after filtering, so a stored first plan whose units were all dropped also gives
  // way to the seed. The seed passes through the same filter.
  if (seed && GetBattleArray(1).RoleIdMap.empty()) SetBattleArray(*seed, 1);
}

void TeamPlans::SetCurrentPlan(int plan) {
  Assert(plan >= 1 && plan <= BATTLE_ARRAY_CNT, "no such plan");
  current_ = plan;
}

const BattleArray& TeamPlans::GetBattleArray(std::optional<int> plan) const {
  return plans_.at(plan.value_or(current_) - 1).record;
}

void TeamPlans::SetBattleArray(const BattleArray& record, int plan) {
  // The new plan is built apart and moved in at the end, so the record may be a reference to the
  // very plan that is being replaced.
  Plan loaded;
  for (const auto& [index, typeId] : record.RoleIdMap) {
    const std::vector<int> cells = cellsOf(index, typeId);
    if (cells.empty()) continue;
    loaded.record.RoleIdMap[index] = typeId;
    loaded.taken.insert(cells.begin(), cells.end());
  }
  for (const auto& [slot, skill] : record.StarSkillMap) {
    // The stored grade is ignored: the pair of skill and grade is copied from what the player has
    // now. Skills not gained and slots outside 1 to SKILL_CNT are dropped.
    const auto gained = starSkillGrades_.find(skill.first);
    if (gained != starSkillGrades_.end() && slot >= 1 && slot <= SKILL_CNT) loaded.record.StarSkillMap[slot] = *gained;
  }
  plans_.at(plan - 1) = std::move(loaded);
}

void TeamPlans::SetStarSkillMap(StarSkillMap skills, int plan) {
  plans_.at(plan - 1).record.StarSkillMap = std::move(skills);
}

BattleArrayMap TeamPlans::WithCurrentFirst() const {
  BattleArrayMap records{{1, GetBattleArray()}};
  for (int plan = 2; plan <= BATTLE_ARRAY_CNT; ++plan) records[plan] = GetBattleArray(plan);
  return records;
}

std::vector<int> TeamPlans::ListRoles(RaceGroup group, Floor floor) const {
  std::vector<int> typeIds;
  for (const auto& [typeId, row] : roles_) {
    if (groupOf(*row) == group && row->AirGround == floor) typeIds.push_back(typeId);
  }
  return typeIds;
}

bool TeamPlans::isIndexValid(int index) const { return unlocked_.contains(index) && !current().taken.contains(index); }

bool TeamPlans::checkGridIndexValid(Cell base, const Footprint& size) const {
  const std::vector<int> cells = CoveredCells(base, size);
  // all_of is true for an empty list, so a place that is partly off the grid has to be refused by
  // the first test.
  return !cells.empty() && std::ranges::all_of(cells, [this](int index) { return isIndexValid(index); });
}

// Column 0 is tried in full before column 1, so a free place at the edge of the front column wins
// over the middle of the next one.
std::optional<int> TeamPlans::findFesibleGrid(Floor floor, const Footprint& size) const {
  for (int column = 0; column < GRID::kColumns; ++column) {
    for (const int row : rowsFromMiddle(size.rows)) {
      if (const Cell base{floor, column, row}; checkGridIndexValid(base, size)) return base.Index();
    }
  }
  return std::nullopt;
}

// Changes the taken cells alone and leaves the record as it is, so the caller has to restore the
// cell unless Place or Remove settles it.
void TeamPlans::SetIndexTaken(int index, bool taken) {
  if (taken) {
    current().taken.insert(index);
  } else {
    current().taken.erase(index);
  }
}

// Checks only that the role is owned and fits on the grid. Whether the cells are free and unlocked
// is for the caller to ask through checkGridIndexValid.
void TeamPlans::Place(int baseIndex, int roleTypeId) {
  const std::vector<int> cells = cellsOf(baseIndex, roleTypeId);
  Assert(!cells.empty(), "the unit cannot stand there");
  current().taken.insert(cells.begin(), cells.end());
  current().record.RoleIdMap[baseIndex] = roleTypeId;
}

void TeamPlans::Remove(int baseIndex) {
  // Only the index under which the unit was placed finds it, not another cell it covers. The
  // extracted entry still holds the type id, which is needed to work out the cells to free.
  const auto entry = current().record.RoleIdMap.extract(baseIndex);
  if (!entry) return;
  for (const int index : cellsOf(baseIndex, entry.mapped())) current().taken.erase(index);
}

int TeamPlans::CountHeroes(Floor floor) const {
  return static_cast<int>(std::ranges::count_if(std::views::values(GetBattleArray().RoleIdMap), [&](int typeId) {
    return GetRow(typeId).CharType == CharKind::CHAR_TYPE_HERO && GetRow(typeId).AirGround == floor;
  }));
}

// Heroes count with their own race here, unlike in ListRoles.
bool TeamPlans::HasRace(Race race) const {
  return std::ranges::any_of(std::views::values(GetBattleArray().RoleIdMap),
                             [&](int typeId) { return GetRow(typeId).CharRace == race; });
}

bool TeamPlans::LacksStarSkills() const {
  // The bound is what the player can fill: with a single skill gained, one filled slot is enough.
  return GetBattleArray().StarSkillMap.size() < std::min<size_t>(SKILL_CNT, starSkillGrades_.size());
}

// True only if the player owns a flying role, has an air cell unlocked and has no unit on one in
// the current plan.
bool TeamPlans::LacksAirForce() const {
  const auto flies = [](const RoleRow* row) { return row->AirGround == Floor::FLOOR_AIR; };
  return std::ranges::any_of(std::views::values(roles_), flies) && std::ranges::any_of(unlocked_, isInAir) &&
         std::ranges::none_of(std::views::keys(GetBattleArray().RoleIdMap), isInAir);
}

std::vector<int> TeamPlans::cellsOf(int baseIndex, int roleTypeId) const {
  if (!GRID::IsCellIndex(baseIndex) || !roles_.contains(roleTypeId)) return {};
  return CoveredCells(Cell::At(baseIndex), GetRow(roleTypeId).InitCapacity);
}

}  // namespace tormelix::TEAM_PANEL
