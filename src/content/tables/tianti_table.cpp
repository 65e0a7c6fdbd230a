/*
 * Loads the ladder's table and finds the bracket of a rank. Load validates before it returns, so
 * the lookups can count on a bracket and on the cooldown's price being there.
 */
#include "content/tables/tianti_table.h"

#include "base/codec.h"

namespace tormelix {

TianTiTable TianTiTable::Load(const TableFile& file) {
  auto table = DecodeAs<TianTiTable>(file.root, file.name);
  table.Validate();
  return table;
}

void TianTiTable::Validate() const {
  Assert(!Resource.empty() && !RangeReward.empty(), "the ladder needs its brackets and their rewards");
  // Keys ascend, so checking the first covers the rest.
  Assert(Resource.begin()->first >= 1 && RangeReward.begin()->first >= 1, "a bracket ends at a rank of 1 or more");
  Assert(ResetCost.Find("ResetCountdown"), "the ladder needs the price of its cooldown");
}

int TianTiTable::ResourceKeyOf(int rank) const {
  // With keys 1, 10 and 100, rank 5 gives 10 and rank 500 falls back to 100. The fallback needs a
  // non-empty sheet.
  const auto found = Resource.lower_bound(rank);
  return found == Resource.end() ? std::prev(Resource.end())->first : found->first;
}

const TianTiResourceRow& TianTiTable::ResourceOf(int rank) const { return Resource.At(ResourceKeyOf(rank)); }

int TianTiTable::ClearCooldownCost() const { return ResetCost.At("ResetCountdown").Cost; }

}  // namespace tormelix
