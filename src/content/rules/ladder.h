// The ladder's rules, as the client shows them and the server applies them.
#pragma once

#include "content/save_data.h"
#include "content/tables/tianti_table.h"

namespace tormelix::LADDER {

inline constexpr int kPlanetCount = 150;     // Ranks on one map.
inline constexpr int kOwnPlanetIndex = 140;  // Where the own rank stands on its map, once it is below that.
inline constexpr int kFightTimes = 5;        // Challenges a day.
inline constexpr int kCooldownSeconds = 600;
inline constexpr int kRewardHour = 21;  // The rank held then earns its bracket's reward.
inline constexpr int kComputerBattleBase = 2000000;

// The rank at index 1 of the own map.
constexpr int FirstRankOnMap(int ownRank) { return ownRank <= kOwnPlanetIndex ? 1 : ownRank - kOwnPlanetIndex + 1; }

// The battle whose teams hold a rank that no commander holds.
inline int ComputerBattleOf(const TianTiTable& table, int rank) {
  return kComputerBattleBase + table.ResourceKeyOf(rank);
}

// The reward bracket of a rank, and the next better one, by the last rank of each; 0 for none better.
struct Brackets {
  int own = 0;
  int next = 0;
};
Brackets BracketsOf(const TianTiTable& table, int ownRank);

// A hero of a stored defence team, without the serial ids of the hero and of what it wears: it never stands for one of
// the viewer's own heroes.
RoleSaveData DefenderRecordOf(RoleSaveData hero);

}  // namespace tormelix::LADDER
