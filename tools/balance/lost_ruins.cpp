/*
 * Lists the battles that a ruins rank can deal to a player's level, and fights each over a run of
 * seeds to total the wins and average the health lost.
 */
#include "balance/lost_ruins.h"

#include <ranges>

#include "content/tables/lost_ruins_table.h"
#include "core/import.h"

namespace tormelix::balance {

std::vector<BattleId> RuinsBattlesOf(int level, int rank) {
  const LostRuinsTable& ruins = GImport<LostRuinsTable>();
  const auto battle = std::ranges::find(ruins.Event, std::optional<std::string>("EventBattle"),
                                        [](const auto& entry) { return entry.second.EventType; });
  Assert(battle != ruins.Event.end(), "the ruins have no battle");
  const LevelOffsets offsets = BattleLevelOffsets(battle->second, rank);
  std::vector<BattleId> battles;
  // Both ends count: offsets from -1 to 1 at level 30 would give the battles of levels 29, 30 and
  // 31.
  for (int offset = offsets.low; offset <= offsets.high; ++offset) {
    battles.push_back(ruins.Npc.At(NpcOfLevel(ruins, level + offset)).BattleId);
  }
  return battles;
}

RuinsRecord FightRuinsRank(const TROOP::TroopData& fleet, int level, int rank, int seeds) {
  RuinsRecord record;
  for (const BattleId& battleId : RuinsBattlesOf(level, rank)) {
    for (int seed = 1; seed <= seeds; ++seed) {
      const Debrief debrief =
          Fly(fleet, {.seed = seed, .battleId = battleId, .configId = BattleConfigId::BATTLE_CONFIG_COLONY});
      ++record.fought;
      record.won += debrief.won;
      record.healthLost += debrief.healthLost;
    }
  }
  // Until here healthLost is a sum over the battles; with no seeds nothing was fought, and it
  // stays 0.
  if (record.fought) record.healthLost /= record.fought;
  return record;
}

}  // namespace tormelix::balance
