// A cost in items and gas: of a summon, a star, a quality, a recipe or a star skill.
#pragma once

#include <cstdint>
#include <map>

#include "base/fields.h"

namespace tormelix {

// Item type id to count. An absent entry counts as none.
using ItemCounts = std::map<int, int>;

struct Requirement {
  ItemCounts item;
  int64_t gold = 0;

  bool operator==(const Requirement&) const = default;
  TORMELIX_FIELDS(item, gold)
};

int CountOf(const ItemCounts& bag, int itemTypeId);
bool HasItems(const ItemCounts& bag, const ItemCounts& needed);

}  // namespace tormelix
