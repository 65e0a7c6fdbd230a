/*
 * Checks a bag against needed counts, reading an absent item as 0, so an empty need is met by any
 * bag.
 */
#include "content/requirement.h"

#include <algorithm>

#include "base/lookup.h"

namespace tormelix {

int CountOf(const ItemCounts& bag, int itemTypeId) { return Lookup(bag, itemTypeId).value_or(0); }

bool HasItems(const ItemCounts& bag, const ItemCounts& needed) {
  return std::ranges::all_of(needed, [&](const auto& entry) { return CountOf(bag, entry.first) >= entry.second; });
}

}  // namespace tormelix
