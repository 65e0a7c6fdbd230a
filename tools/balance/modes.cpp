#include "balance/modes.h"

#include "battle/simulation.h"
#include "battle/skill/skill.h"
#include "content/tables/dipper_table.h"
#include "core/import.h"
#include "screens/dipper/dipper_model.h"
#include "server/modules/modules.h"

namespace tormelix::balance {

using msg::dipper::DipperEnemyData;

std::vector<DipperEnemyData> DipperRunFor(server::World& world, int level, uint64_t seed) {
  // Any moment serves: a run does not change with the day.
  const Clock clock{[] { return 1.7e9; }, [](int64_t) { return 0; }};
  server::Random random(seed);
  server::Context player{
      .tables = GetTables(), .clock = clock, .random = random, .ledgers = Value::Map(), .world = &world};
  player.save.Level = level;
  return server::AllHandlers().Serve(msg::dipper::RequestInitData{}, player).enemyList;
}

Debrief FlyDipperStar(const TROOP::TroopData& fleet, const std::vector<DipperEnemyData>& run, int starId,
                      int64_t seed) {
  const auto first = run.begin() + (starId - 1) * msg::dipper::kTroopsPerStar;
  const TroopRef attackers = TROOP::CreateByData(fleet);
  attackers->InitMp(1);
  for (const auto& [skillId, grade] : GImport<DipperTable>().Config.SkillExtMap.Value) {
    attackers->AddSkill(SKILL::CreateVirtualSkill(skillId, grade));
  }
  const auto battle =
      BATTLE::CreateSkirmish(attackers, DIPPER::makeFightTroop({first, first + msg::dipper::kTroopsPerStar}), seed,
                             BATTLE::BATTLE_CONFIG_DIPPER);
  return Watch(*battle);
}

}  // namespace tormelix::balance
