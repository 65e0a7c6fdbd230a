// Composing an item from its recipe, and the materials that are short from theirs.
#pragma once

#include "content/requirement.h"
#include "content/tables/tables.h"

namespace tormelix {

// What composing one takes from the bag, with the gas of every step; none when it has no recipe or a material that
// is short has none.
std::optional<Requirement> PlanCompose(const Tables& tables, int typeId, const ItemCounts& bag);

// The plan, when it is worth offering: when it composes more than the item itself.
std::optional<Requirement> CheckOneKeyComp(const Tables& tables, int typeId, const ItemCounts& bag);

// The lenient test behind a hero's red mark: it weighs each branch of the recipe against the whole bag.
bool CanSupplyRecipe(const Tables& tables, int typeId, const ItemCounts& bag);

}  // namespace tormelix
