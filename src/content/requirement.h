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

enum class Shortage { None, Item, Gold };

int CountOf(const ItemCounts& bag, int itemTypeId);
bool HasItems(const ItemCounts& bag, const ItemCounts& needed);

// What keeps a player from paying. Items come first: gas can be bought on the spot, so it is only offered when it
// is all that is missing.
Shortage FindShortage(const Requirement& cost, const ItemCounts& bag, int64_t gold);

}  // namespace tormelix
