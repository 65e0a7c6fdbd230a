#include "content/rules/ladder.h"

namespace tormelix::LADDER {

Brackets BracketsOf(const TianTiTable& table, int ownRank) {
  const auto& rewards = table.RangeReward;
  auto own = rewards.lower_bound(ownRank);
  // Beyond every bracket, the last one is the own.
  if (own == rewards.end()) own = std::prev(rewards.end());
  return {.own = own->first, .next = own == rewards.begin() ? 0 : std::prev(own)->first};
}

}  // namespace tormelix::LADDER
