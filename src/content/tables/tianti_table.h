// The ladder's table: a look and a computer troop for each bracket of ranks, the rewards of the ranks held each
// evening, and the price of clearing the cooldown.
#pragma once

#include "content/requirement.h"
#include "content/resource.h"
#include "content/tables/tables.h"

namespace tormelix {

struct TianTiResourceRow {
  std::string IconPath;           // The planet of a rank of the bracket.
  std::map<int, int> FightBgMap;  // Stage to the background map of a battle at such a rank.
  TORMELIX_FIELDS(IconPath, FightBgMap)
};

struct TianTiRewardRow {
  std::optional<ResourceAmounts> Resource;
  std::optional<ItemCounts> Item;
  TORMELIX_FIELDS(Resource, Item)
};

struct TianTiCostRow {
  int Cost = 0;  // In crystal.
  TORMELIX_FIELDS(Cost)
};

struct TianTiTable {
  static constexpr std::string_view kPath = "autocode/tianti";
  static TianTiTable Load(const TableFile& file);

  Sheet<int, TianTiResourceRow> Resource;   // By the last rank of a bracket.
  Sheet<int, TianTiRewardRow> RangeReward;  // The same.
  Sheet<std::string, TianTiCostRow> ResetCost;
  TORMELIX_FIELDS(Resource, RangeReward, ResetCost)

  void Validate() const;

  // The row of the smallest key not below the rank; the last row for a rank beyond every key.
  const TianTiResourceRow& ResourceOf(int rank) const;
  int ResourceKeyOf(int rank) const;
  int ClearCooldownCost() const;
};

}  // namespace tormelix
