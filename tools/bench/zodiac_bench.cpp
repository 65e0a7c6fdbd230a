// How hard each star of the zodiac is for the model player of balance/career.h when it first has the level of the
// star's enemies, on auto, with the buffs that its climb has bought and without.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <random>

#include "balance/career.h"
#include "balance/sortie.h"
#include "content/rules/shop.h"
#include "content/rules/zodiac.h"
#include "content/tables/item_table.h"
#include "content/tables/sell_table.h"
#include "content/tables/team_table.h"
#include "content/tables/zodiac_table.h"
#include "core/import.h"
#include "drive/driver.h"

namespace tormelix::balance {
namespace {

using Fleets = std::map<int, TROOP::TroopData>;

double meanLevel(const TROOP::TroopData& fleet) {
  double level = 0;
  for (const auto& [cell, typeId] : fleet.teams.front()) level += fleet.role.at(typeId).Level;
  return level / static_cast<double>(std::max<size_t>(1, fleet.teams.front().size()));
}

// The level of the strongest enemy of the star's last stage.
int enemyLevel(const ZodiacStarRow& star) {
  int level = 1;
  const BattleRow* battle = GImport<BattleTable>().GetInfo(star.BattleID);
  if (!battle || battle->NPCTeam.empty()) return level;
  for (const auto& [cell, member] : GetTeamMembers(GetTables(), battle->NPCTeam.back())) {
    level = std::max(level, member.data->Level);
  }
  return level;
}

// The first fleet of the career that is as strong as the enemies, or its last.
const TROOP::TroopData& fleetOfLevel(const Fleets& fleets, int level) {
  for (const auto& [planetId, fleet] : fleets) {
    if (meanLevel(fleet) >= level) return fleet;
  }
  return fleets.rbegin()->second;
}

// The climb's shop after a constellation: of the goods on offer, the climber buys the dearest that it can pay first.
void buyBuffs(ZODIAC_RULES::Buffs& buffs, int& coins, int level, uint64_t seed) {
  std::minstd_rand dice(static_cast<std::minstd_rand::result_type>(seed));
  const auto draw = [&](size_t count) { return static_cast<size_t>(dice() % count); };
  const SellTable::GoodsSheet& goods = GImport<SellTable>().Zodiac;
  std::vector<const GoodsRow*> offer;
  for (const auto& [slot, status] : StockShop(GetTables(), ShopType::Zodiac, level, draw)) {
    offer.push_back(&goods.At(status.infoIndex));
  }
  std::ranges::stable_sort(offer, std::greater{}, &GoodsRow::Value);
  for (const GoodsRow* row : offer) {
    if (row->Value > coins) continue;
    coins -= row->Value;
    buffs.Add(GImport<ZodiacTable>(), GImport<ItemTable>().Item.At(row->ItemType).Effect.value());
  }
}

// The aim: `least_win_share` at least 0.8, with `walkovers` (a star won losing under a twentieth) rare. It is the climb
// as a climber meets it: a first climb of the week, with no coins left from another, each star fought with the buffs
// that the coins of the stars before it bought. A lost star is fought again until it falls, and pays the least.
// `least_unbuffed_win_share` is the same without any buff.
void zodiac_difficulty(benchmark::State& state) {
  drive::Driver driver({.opening = Opening::EmptyScene});
  double leastWinShare = 1, leastUnbuffed = 1, walkovers = 0;
  for (auto _ : state) {
    const Fleets fleets = FleetsByLevel(GetTables());
    const ZodiacTable& zodiac = GImport<ZodiacTable>();
    ZODIAC_RULES::Buffs buffs;
    int coins = 0;
    fmt::print("constellation enemies fleet | won seconds health lost | won without buffs | buffs\n");
    for (int constellation = 1; constellation <= kZodiacConstellations; ++constellation) {
      const int stars = zodiac.StarNumberOf(constellation);
      const int first = enemyLevel(*zodiac.FindStar(constellation, 1));
      const int last = enemyLevel(*zodiac.FindStar(constellation, stars));
      int won = 0, wonUnbuffed = 0;
      double seconds = 0, healthLost = 0, fleetLevel = 0;
      for (int index = 1; index <= stars; ++index) {
        const ZodiacStarRow& star = *zodiac.FindStar(constellation, index);
        const TROOP::TroopData& fleet = fleetOfLevel(fleets, enemyLevel(star));
        fleetLevel += meanLevel(fleet);
        const Sortie sortie{.seed = index, .battleId = star.BattleID, .configId = BattleConfigId::BATTLE_CONFIG_ZODIAC};
        wonUnbuffed += Fly(fleet, sortie).won;
        Sortie climbed = sortie;
        climbed.fleetSkills = buffs.GetSkillExtMap();
        const Debrief debrief = Fly(fleet, climbed);
        won += debrief.won;
        walkovers += debrief.won && debrief.healthLost < 0.05;
        seconds += debrief.seconds;
        healthLost += debrief.healthLost;
        const size_t dead = debrief.result.DeadList.size(), fighters = debrief.result.AliveList.size() + dead;
        coins +=
            ZODIAC_RULES::CoinsForStar(constellation, debrief.won ? ZODIAC_RULES::AssessForLosses(dead, fighters) : 1);
      }
      fmt::print("{:13} {:3}-{:<3} {:5.0f} | {:2}/{:<2} {:7.0f} {:10.0f}% | {:>14}/{:<2} | {}\n", constellation, first,
                 last, fleetLevel / stars, won, stars, seconds / stars, 100 * healthLost / stars, wonUnbuffed, stars,
                 std::ssize(buffs.GetSkillExtMap()));
      leastWinShare = std::min(leastWinShare, static_cast<double>(won) / stars);
      leastUnbuffed = std::min(leastUnbuffed, static_cast<double>(wonUnbuffed) / stars);
      if (constellation < kZodiacConstellations) buyBuffs(buffs, coins, last, constellation);
    }
  }
  driver.ThrowLoggedError();
  state.counters = {
      {"least_win_share", leastWinShare}, {"least_unbuffed_win_share", leastUnbuffed}, {"walkovers", walkovers}};
}
BENCHMARK(zodiac_difficulty)->Iterations(1);

}  // namespace
}  // namespace tormelix::balance
