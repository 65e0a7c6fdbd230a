/*
 * Works out how a hero grows and what it can do next with its skills, stars and equipment.
 * `emptySlots` is the base of the equipment checks: `IsFullyEquipped`, `CheckEquip` and
 * `PlanOneTouchEquip` start from it, and the latter two use `sourceItemOf` to find the bag item
 * behind a slot's equipment. `OpenSkills` alone writes to the role; the others return their
 * answer.
 */
#include "content/rules/role_upgrade.h"

#include <algorithm>
#include <cmath>

#include "base/lookup.h"
#include "content/rules/crafting.h"
#include "content/tables/equipment_table.h"
#include "content/tables/item_table.h"

namespace tormelix {
namespace {

const RoleRow& rowOf(const Tables& tables, const RoleSaveData& role) {
  return tables.Get<RoleTable>().Role.At(role.TypeId);
}

// Each with the equipment that it takes.
std::map<int, int> emptySlots(const Tables& tables, const RoleSaveData& role) {
  // A copy, so that the erasing below leaves the table's own map whole.
  std::map<int, int> slots = rowOf(tables, role).EquipmentInfo.At(role.Quality);
  std::erase_if(slots, [&](const auto& slot) { return role.Equipment.contains(slot.first); });
  return slots;
}

int sourceItemOf(const Tables& tables, int equipmentId) {
  return tables.Get<EquipmentTable>().Equipment.At(equipmentId).SourceItem;
}

bool canWear(const Tables& tables, const RoleSaveData& role, int itemId) {
  return tables.Get<ItemTable>().Item.At(itemId).UseLevel <= role.Level;
}

}  // namespace

LevelProgress AddRoleExp(const RoleRow& row, LevelProgress progress, int64_t exp, int playerLevel) {
  progress.exp += exp;
  // A level without a limit ends the loop and keeps whatever experience is there.
  while (const std::optional<double> expLimit = row.GetExpLimit(progress.level)) {
    const auto limit = static_cast<int64_t>(std::floor(*expLimit));
    if (progress.exp < limit) break;
    if (playerLevel <= progress.level) {
      // With limits of 100 and 150 for levels 1 and 2, a level 1 hero gaining 300 under a level 2
      // player reaches level 2 with 200, then is set to 149. The next pass finds 149 below 150 and
      // stops.
      progress = {playerLevel, limit - 1};
    } else if (!row.GetExpLimit(progress.level + 1)) {
      // The last level holds its experience at the full limit. It must return here, since the same
      // state would come round the loop for ever.
      return {progress.level, limit};
    } else {
      progress = {progress.level + 1, progress.exp - limit};
    }
  }
  return progress;
}

std::optional<int64_t> GetSkillGradeupRequirement(const Tables& tables, const RoleSaveData& role, int skillTypeId) {
  const RoleRow& row = rowOf(tables, role);
  const auto position = static_cast<size_t>(std::ranges::find(row.SkillList, skillTypeId) - row.SkillList.begin());
  // An unlisted skill gets the position past the end and fails here, as does one without a price
  // entry.
  if (position >= std::min(row.SkillList.size(), row.GradeupRequirement.size())) return std::nullopt;
  // A skill with no grade yet is priced as grade 1.
  const int grade = Lookup(role.SkillGrades, skillTypeId).value_or(1);
  const auto price = tables.Get<RoleTable>().GetAttrByEquationId(row.GradeupRequirement[position], grade);
  return price ? std::optional<int64_t>(std::llround(*price)) : std::nullopt;
}

void OpenSkills(const RoleRow& row, RoleSaveData& role) {
  for (const auto& [skill, quality] : row.GetCondition) {
    // `try_emplace` leaves a grade that is already there, so repeated calls never reset a skill.
    if (quality <= role.Quality) role.SkillGrades.try_emplace(skill, 1);
  }
}

bool CheckStarUp(const Tables& tables, const RoleSaveData& role, const ItemCounts& bag) {
  const Requirement* cost = rowOf(tables, role).StarupRequirement.Find(role.Star);
  return cost && HasItems(bag, cost->item);
}

bool IsFullyEquipped(const Tables& tables, const RoleSaveData& role) { return emptySlots(tables, role).empty(); }

bool CheckEquip(const Tables& tables, const RoleSaveData& role, const ItemCounts& bag) {
  return std::ranges::any_of(emptySlots(tables, role), [&](const auto& slot) {
    const int itemId = sourceItemOf(tables, slot.second);
    // If the bag holds the item, the level alone decides; the recipe is tried only when the bag
    // has none.
    return CountOf(bag, itemId) > 0 ? canWear(tables, role, itemId) : CanSupplyRecipe(tables, itemId, bag);
  });
}

std::map<int, int> PlanOneTouchEquip(const Tables& tables, const RoleSaveData& role, ItemCounts bag) {
  std::map<int, int> plan;
  for (const auto& [slot, equipmentId] : emptySlots(tables, role)) {
    const int itemId = sourceItemOf(tables, equipmentId);
    if (CountOf(bag, itemId) < 1 || !canWear(tables, role, itemId)) continue;
    // `bag` is the function's own copy, so taking from it reserves the item without touching the
    // caller's. With one item and two slots that need it, the second slot finds 0 and is skipped.
    --bag[itemId];
    plan[slot] = equipmentId;
  }
  return plan;
}

ItemCounts GetRoleReplaceItemMap(const RoleRow& row) {
  // An initial star outside 1 to 3 gives a single piece.
  const int pieces = row.InitStar == 1 ? 7 : row.InitStar == 2 ? 14 : row.InitStar == 3 ? 30 : 1;
  return {{row.GetRoleDebirsType(), pieces}};
}

}  // namespace tormelix
