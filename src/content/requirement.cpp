#include "content/requirement.h"

#include <algorithm>

namespace tormelix {

int CountOf(const ItemCounts& bag, int itemTypeId) {
  const auto found = bag.find(itemTypeId);
  return found == bag.end() ? 0 : found->second;
}

bool HasItems(const ItemCounts& bag, const ItemCounts& needed) {
  return std::ranges::all_of(needed, [&](const auto& entry) { return CountOf(bag, entry.first) >= entry.second; });
}

Shortage FindShortage(const Requirement& cost, const ItemCounts& bag, int64_t gold) {
  if (!HasItems(bag, cost.item)) return Shortage::Item;
  return gold < cost.gold ? Shortage::Gold : Shortage::None;
}

}  // namespace tormelix
