/*
 * Works out the gas that owned planets make and the times and chances of invasion. Production is
 * counted in whole ticks of `CountTime` seconds, and paying and moving the gain time share
 * `ticksBetween`, so that a claim moves the time by just the ticks it paid. The stored times are
 * only read here; the caller saves the new ones.
 */
#include "content/rules/colony.h"

#include "content/formula/evaluator.h"
#include "content/tables/vip_table.h"

namespace tormelix::COLONY_RULES {
namespace {

// Rounded down for each tick, so the sum can fall short of the hourly figure: 100 an hour in ticks
// of 60 seconds at rate 1 is 1 a tick, 60 in the hour. An unknown planet makes nothing.
int64_t perTick(const ColonyDefenderTable& table, int planetId, Hundredths vipRate) {
  const ColonyPlanetRow* planet = table.Planet.Find(planetId);
  if (!planet) return 0;
  return vipRate.FloorOf(int64_t{planet->GoldIncome} * table.Config.CountTime.Value, kSecondsPerHour);
}

int64_t ticksBetween(const ColonyDefenderTable& table, int64_t from, int64_t until) {
  const int64_t elapsed = until - from;
  // A gain time later than `until` gives no ticks rather than a negative number.
  return elapsed > 0 ? elapsed / table.Config.CountTime.Value : 0;
}

}  // namespace

ColonyRewardData CountRewardData(const ColonyDefenderTable& table, const std::map<int, ColonyOwnedData>& owned,
                                 int64_t saveGold, Hundredths vipRate, int64_t now) {
  ColonyRewardData data;
  for (const auto& [planetId, planet] : owned) {
    ++data.ownedNum;
    data.totalRate += HourlyRate(table, planetId, vipRate);
    data.totalGold += PlanetGold(table, planetId, planet, vipRate, now);
  }
  data.totalGold += saveGold;
  // The saved gold is split by the rate along with the rest. Taking the VIP part as the remainder
  // makes both parts add up to the total: 1200 at 1.2 is 1000 and 200.
  data.baseGold = vipRate.FloorDivided(data.totalGold);
  data.vipGold = data.totalGold - data.baseGold;
  return data;
}

int64_t HourlyRate(const ColonyDefenderTable& table, int planetId, Hundredths vipRate) {
  const ColonyPlanetRow* row = table.Planet.Find(planetId);
  return row ? vipRate.FloorOf(row->GoldIncome) : 0;
}

int64_t HourlyVipShare(int64_t income, Hundredths vipRate) { return vipRate.Excess().FloorOf(income); }

Hundredths VipRate(const VipTable& table, int vipLevel) {
  return table.GetRateByVipLevel(vipLevel, VIPFunc::ColonyProduceRate);
}

int64_t PlanetGold(const ColonyDefenderTable& table, int planetId, const ColonyOwnedData& owned, Hundredths vipRate,
                   int64_t until) {
  return ticksBetween(table, owned.gainTime, until) * perTick(table, planetId, vipRate);
}

int64_t GainTimeAfterClaim(const ColonyDefenderTable& table, const ColonyOwnedData& owned, int64_t now) {
  // With ticks of 600 seconds, a gain time of 1000 claimed at 2500 moves to 2200, and the other
  // 300 seconds count towards the next tick.
  return owned.gainTime + ticksBetween(table, owned.gainTime, now) * table.Config.CountTime.Value;
}

double InvadeRate(const ColonyDefenderTable& table, ColonyEnemyType invader, int amt, int allAmt, int loseLimit,
                  int dayAmt, int dayLoseLimit) {
  const ColonyInvadeRateRow& row =
      table.InvadeRate.At(invader == ColonyEnemyType::ENEMY_TYPE_NPC ? "NpcInvadeRate" : "UserInvadeRate");
  // The values carry no names, so their order is what the table's formula depends on.
  Datum locals[] = {amt, allAmt, loseLimit, dayAmt, dayLoseLimit};
  Evaluator evaluator;
  return NumberResult(row.InvadeRate, evaluator.Run(row.InvadeRate, locals));
}

int64_t NextInvadeTime(const ColonyDefenderTable& table, const Clock& clock, int64_t instant) {
  // The extra hour carries the step into the next day even when a clock change makes the local day
  // 25 hours long. The table must name at least one hour, or the search would not end, and in
  // rising order, or the time returned might not be the earliest.
  for (int64_t day = clock.DayBegin(instant);; day = clock.DayBegin(day + kSecondsPerDay + kSecondsPerHour)) {
    for (const int hour : table.Config.InvadeTime.Value) {
      const DateTime date = clock.ToLocal(day);
      const int64_t time = clock.FromLocal({date.year, date.month, date.day, hour, 0, 0});
      if (time > instant) return time;
    }
  }
}

}  // namespace tormelix::COLONY_RULES
