// The colony's rules, as the client shows them and the server applies them: the gas that owned planets have made,
// and the hours of invasion.
#pragma once

#include "base/clock.h"
#include "content/save_data.h"
#include "content/tables/colony_defender_table.h"
#include "content/tables/hundredths.h"

namespace tormelix {
struct VipTable;
}

namespace tormelix::COLONY_RULES {

inline constexpr int kChangeEnemyAfter = kSecondsPerDay;  // A player's planet may get another enemy after a day.

// What the owned planets have made, and the part of it that the VIP rate adds.
struct ColonyRewardData {
  int ownedNum = 0;
  int64_t totalRate = 0;  // Gas an hour, with the VIP rate.
  int64_t totalGold = 0;
  int64_t baseGold = 0;
  int64_t vipGold = 0;

  bool operator==(const ColonyRewardData&) const = default;
};

// The rate by which the player's VIP level raises production, 1 where it gives none. Client and server both read it
// here, in hundredths, so that a figure which comes out whole is paid whole.
Hundredths VipRate(const VipTable& table, int vipLevel);

// Production accrues in whole ticks from each planet's gain time, at the VIP-raised rate rounded down once a tick.
ColonyRewardData CountRewardData(const ColonyDefenderTable& table, const std::map<int, ColonyOwnedData>& owned,
                                 int64_t saveGold, Hundredths vipRate, int64_t now);

// What one planet has made between its gain time and `until`, in whole ticks.
int64_t PlanetGold(const ColonyDefenderTable& table, int planetId, const ColonyOwnedData& owned, Hundredths vipRate,
                   int64_t until);

// A planet's gas an hour with the VIP rate, rounded down.
int64_t HourlyRate(const ColonyDefenderTable& table, int planetId, Hundredths vipRate);

// What the VIP rate adds to an hourly income, rounded down.
int64_t HourlyVipShare(int64_t income, Hundredths vipRate);

// The gain time after claiming at `now`: moved on by the whole ticks that were paid, so that a part tick still counts.
int64_t GainTimeAfterClaim(const ColonyDefenderTable& table, const ColonyOwnedData& owned, int64_t now);

// The chance that an invasion by an NPC (or a user) takes one more planet.
double InvadeRate(const ColonyDefenderTable& table, ColonyEnemyType invader, int amt, int allAmt, int loseLimit,
                  int dayAmt, int dayLoseLimit);

// The first invasion strictly after `instant`.
int64_t NextInvadeTime(const ColonyDefenderTable& table, const Clock& clock, int64_t instant);

// Whether a player's planet held since `invadeTime` may be given another enemy.
constexpr bool IsChangeOffered(int64_t invadeTime, int64_t now) { return now - invadeTime > kChangeEnemyAfter; }

}  // namespace tormelix::COLONY_RULES
