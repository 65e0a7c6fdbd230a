/*
 * Plans how to compose an item, going down into the recipes of materials that the bag lacks.
 * `addToPlan` keeps one running account for the whole tree, while `canSupply` only answers yes or
 * no and keeps none. Both recurse on the shortfall, so recipes must not lead back to themselves.
 */
#include "content/rules/crafting.h"

#include <algorithm>

#include "content/tables/item_table.h"

namespace tormelix {
namespace {

// Adds the composing of `count` units to the plan.
bool addToPlan(const ItemTable& items, const ItemCounts& bag, int typeId, int count, Requirement& plan) {
  const Requirement* recipe = items.RecipeOf(typeId);
  if (!recipe) return false;
  plan.gold += recipe->gold * count;
  for (const auto& [material, each] : recipe->item) {
    // Counts what earlier steps already took of the material. With 2 taken, 3 more needed and 4 in
    // the bag, the plan takes 4 and composes 1.
    const int needed = CountOf(plan.item, material) + each * count;
    const int taken = std::min(needed, CountOf(bag, material));
    if (taken > 0) plan.item[material] = taken;
    // A failure leaves the plan half filled, so the caller has to discard it.
    if (taken < needed && !addToPlan(items, bag, material, needed - taken, plan)) return false;
  }
  return true;
}

// Two branches that each need the same 3 pieces both pass with 3 in the bag, where `addToPlan`
// would ask for 6.
bool canSupply(const ItemTable& items, const ItemCounts& bag, int typeId, int count) {
  const Requirement* recipe = items.RecipeOf(typeId);
  return recipe && std::ranges::all_of(recipe->item, [&](const auto& material) {
           const int shortfall = material.second * count - CountOf(bag, material.first);
           return shortfall <= 0 || canSupply(items, bag, material.first, shortfall);
         });
}

}  // namespace

std::optional<Requirement> PlanCompose(const Tables& tables, int typeId, const ItemCounts& bag) {
  Requirement plan;
  if (!addToPlan(tables.Get<ItemTable>(), bag, typeId, 1, plan)) return std::nullopt;
  return plan;
}

std::optional<Requirement> CheckOneKeyComp(const Tables& tables, int typeId, const ItemCounts& bag) {
  const Requirement* recipe = tables.Get<ItemTable>().RecipeOf(typeId);
  // With all direct materials in the bag, there is no further step to offer.
  if (!recipe || HasItems(bag, recipe->item)) return std::nullopt;
  return PlanCompose(tables, typeId, bag);
}

bool CanSupplyRecipe(const Tables& tables, int typeId, const ItemCounts& bag) {
  return canSupply(tables.Get<ItemTable>(), bag, typeId, 1);
}

}  // namespace tormelix
