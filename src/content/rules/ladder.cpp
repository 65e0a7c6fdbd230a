#include "content/rules/ladder.h"

namespace tormelix::LADDER {

Brackets BracketsOf(const TianTiTable& table, int ownRank) {
  const auto& rewards = table.RangeReward;
  auto own = rewards.lower_bound(ownRank);
  // Beyond every bracket, the last one is the own.
  if (own == rewards.end()) own = std::prev(rewards.end());
  return {.own = own->first, .next = own == rewards.begin() ? 0 : std::prev(own)->first};
}

RoleSaveData DefenderRecordOf(RoleSaveData hero) {
  hero.SId.reset();
  for (auto& [slot, piece] : hero.Equipment) piece.SId.reset();
  return hero;
}

}  // namespace tormelix::LADDER
