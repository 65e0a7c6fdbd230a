/*
 * Loads the black hole's table, finds ranking rewards and computes an attempt's score.
 */
#include "content/tables/blackhole_table.h"

#include <cmath>

#include "base/codec.h"

namespace tormelix {

BlackHoleTable BlackHoleTable::Load(const TableFile& file) { return DecodeAs<BlackHoleTable>(file.root, file.name); }

void BlackHoleTable::Validate() const {
  Assert(RefreshCost.contains("RefreshConfig"), "the resets have no row RefreshConfig");
}

const RankRewardRow* BlackHoleTable::RewardOfRank(int rank) const {
  if (rank <= 0) return nullptr;
  // With keys 1, 3 and 10, rank 2 takes row 3 and rank 11 gets null.
  const auto next = RankReward.lower_bound(rank);
  return next == RankReward.end() ? nullptr : &next->second;
}

int BhScore(int formations, double harm) {
  // A negative base would make pow give NaN. For one formation and a harm of 100000 the score is
  // floor(100 * (20^0.4 - 1.5)) = 181.
  if (harm <= 0) return 0;
  const double score = std::floor(std::pow(harm, 0.4) * (std::pow(formations * 5.0 + 15, 0.4) - 1.5));
  return score > 0 ? static_cast<int>(score) : 0;
}

}  // namespace tormelix
