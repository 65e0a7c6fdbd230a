/*
 * Flies a fleet through single battles of the dipper, tianti and rift modes. The local server's
 * handlers deal the dipper's enemies and rank the rift's result, each asked by a temporary player,
 * while the battles are built here directly. A dipper run is dealt once, and its stars are then
 * flown from slices of that one list.
 */
#include "balance/modes.h"

#include "battle/simulation.h"
#include "battle/skill/skill.h"
#include "content/messages/blackhole.h"
#include "content/rules/trial.h"
#include "content/tables/blackhole_table.h"
#include "content/tables/dipper_table.h"
#include "content/tables/role_table.h"
#include "core/import.h"
#include "screens/battle/info/tianti_rival.h"
#include "screens/dipper/dipper_model.h"
#include "server/modules/modules.h"

namespace tormelix::balance {

using msg::dipper::DipperEnemyData;

namespace {

// A request of a new player of that level, at a moment that any other would serve as well.
template <Request Message>
typename Message::Reply serveNewPlayer(server::World& world, int level, uint64_t seed, const Message& message) {
  const Clock clock{[] { return 1.7e9; }, [](int64_t) { return 0; }};
  server::Random random(seed);
  // The player lasts only for this call, but `world` belongs to the caller, so what a handler
  // changes there remains for later requests.
  server::Context player{
      .tables = GetTables(), .clock = clock, .random = random, .ledgers = Value::Map(), .world = &world};
  player.save.Id = 1;
  player.save.Level = level;
  return server::AllHandlers().Serve(message, player);
}

}  // namespace

std::vector<DipperEnemyData> DipperRunFor(server::World& world, int level, uint64_t seed) {
  return serveNewPlayer(world, level, seed, msg::dipper::RequestInitData{}).enemyList;
}

Debrief FlyDipperStar(const TROOP::TroopData& fleet, const std::vector<DipperEnemyData>& run, int starId,
                      int64_t seed) {
  // Stars count from 1: with 3 troops to a star, star 2 would take entries 3 to 5. The run must
  // hold at least starId * kTroopsPerStar entries.
  const auto first = run.begin() + (starId - 1) * msg::dipper::kTroopsPerStar;
  const TroopRef attackers = TROOP::CreateByData(fleet);
  attackers->InitMp(1);
  // These extra skills go to the attackers alone, on top of those that the fleet brings.
  for (const auto& [skillId, grade] : GImport<DipperTable>().Config.SkillExtMap.Value) {
    attackers->AddSkill(SKILL::CreateVirtualSkill(skillId, grade));
  }
  const auto battle =
      BATTLE::CreateSkirmish(attackers, DIPPER::makeFightTroop({first, first + msg::dipper::kTroopsPerStar}), seed,
                             BATTLE::BATTLE_CONFIG_DIPPER);
  return Watch(*battle);
}

Debrief FlyAgainst(const TROOP::TroopData& fleet, const TroopSaveData& troop, int64_t seed) {
  SKILL::SkillList skills;
  for (const auto& [slot, skill] : troop.PlanetSkillMap) {
    skills.push_back(SKILL::CreateVirtualSkill(skill.first, skill.second));
  }
  const TroopRef defenders = TROOP::Create({TEAM::Create(TIAN_TI::createRolesBySaveData(troop))}, skills);
  return Watch(*BATTLE::CreateSkirmish(TROOP::CreateByData(fleet), defenders, seed, BATTLE::BATTLE_CONFIG_TIANTI));
}

// The fleet is taken by value, so the caller's own keeps its units. Only the front team loses
// cells; the roles and star skills stay as they were.
TROOP::TroopData WithoutRaces(TROOP::TroopData fleet, const std::set<Race>& refused) {
  std::erase_if(fleet.teams.front(),
                [&](const auto& unit) { return refused.contains(GImport<RoleTable>().Role.At(unit.second).CharRace); });
  return fleet;
}

// The rift's number doubles as a Race, from which the refused races follow, and also picks the
// boss battle.
int RiftRankFor(server::World& world, int level, const TROOP::TroopData& fleet, int rift) {
  const TROOP::TroopData admitted = WithoutRaces(fleet, RacesOf(RefusedRaces(static_cast<Race>(rift))));
  const auto battle = BATTLE::Create(GImport<BlackHoleTable>().BlackHole.At(rift).BattleId,
                                     BATTLE::BATTLE_CONFIG_BLACKHOLE, TROOP::CreateByData(admitted), nullptr, rift);
  battle->SetBossBattleFlag(true);
  // Counted before the battle is watched, from the fleet that was admitted.
  const auto formations = static_cast<int>(battle->GetAttackTroop().GetZhenlieTypeList().size());
  const Debrief debrief = Watch(*battle);
  const msg::blackhole::SendRiftData attempt{rift, formations, static_cast<int64_t>(debrief.result.Harm)};
  return serveNewPlayer(world, level, 1, attempt).rank;
}

}  // namespace tormelix::balance
