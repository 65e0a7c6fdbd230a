/*
 * Loads the item sheet and answers questions about single items: which recipe composes them,
 * whether they are star skill debris, whether they are usable. Validate walks each item's recipe
 * tree through RecipeOf.
 */
#include "content/tables/item_table.h"

#include <algorithm>

#include "base/codec.h"

namespace tormelix {
namespace {

// The crafting panel shows the way from a product down to a material in five steps.
constexpr int kMaxRecipeDepth = 5;

void checkDepth(const ItemTable& table, int typeId, int depth) {
  // Also stops the recursion on a cycle: an item that needs itself reaches depth 6 and fails,
  // while a chain of five items passes.
  if (depth > kMaxRecipeDepth) Fail(fmt::format("the recipes that lead to item {} are circular or too deep", typeId));
  if (const Requirement* recipe = table.RecipeOf(typeId)) {
    for (const auto& [material, count] : recipe->item) checkDepth(table, material, depth + 1);
  }
}

}  // namespace

// The binary search needs the list in ascending order. 51019 is not in it, so a range test would
// differ.
bool IsStarSkillDebris(int itemId) { return std::ranges::binary_search(StarSkillItemIdMap, itemId); }

bool ItemRow::Usable() const {
  using enum ItemType;
  return Type == TYPE_EXP || Type == TYPE_CASH || Type == TYPE_STARSKILL_DEBRIS || Type == TYPE_TECHNIC_BOOK ||
         Type == TYPE_ENERGY;
}

ItemTable ItemTable::Load(const TableFile& file) { return DecodeAs<ItemTable>(file.root, file.name); }

void ItemTable::Validate() const {
  for (const auto& [typeId, row] : Item) checkDepth(*this, typeId, 1);
}

const Requirement* ItemTable::RecipeOf(int typeId) const {
  const ItemRow* row = Item.Find(typeId);
  // Points into the table's own row, so it lasts only as long as that row.
  return row && row->ManuRequirement ? &*row->ManuRequirement : nullptr;
}

}  // namespace tormelix
