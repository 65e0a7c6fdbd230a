/*
 * Steps a battle frame by frame until it is released, and condenses what happened into a frame
 * count and a digest. Simulate sets up a battle between two troops and drives it with the current
 * runtime, while PlayOut takes any battle and stepping function.
 */
#include "battle/simulation.h"

#include <bit>

#include "battle/fight/troop.h"
#include "battle/warrior/warrior.h"
#include "core/const.h"

namespace tormelix::BATTLE {
namespace {

constexpr int kSkirmishBackground = 1001;

// Stages end by themselves, so only a pause that nobody lifts lasts this long.
constexpr int kMostFrames = 3600 * CONST::FRAME_RATE;

void mix(uint64_t& digest, double value) {
  // Takes the exact bits, so the slightest rounding difference shows. Rotating and multiplying
  // after each value makes their order count.
  digest = std::rotl(digest ^ std::bit_cast<uint64_t>(value), 23) * 0x9E3779B97F4A7C15;
}

void mix(uint64_t& digest, const TROOP::clsTroop& troop) {
  for (const WarriorRef& warrior : troop.GetCurrentTeam().GetWarriors()) {
    const Point3 place = warrior->GetPosition();
    for (const double value : {place.x, place.y, place.z, warrior->GetHp(), warrior->GetMp()}) mix(digest, value);
  }
}

}  // namespace

std::string Outcome::ToString() const {
  return fmt::format("win={:d} frames={} digest={:016x}", result.Win.value_or(false), frames, digest);
}

Outcome PlayOut(clsBattle& battle, const std::function<void()>& stepFrame, bool autoFight) {
  // The battle may be released within `stepFrame`, yet IsReleased and GetResult are called on it
  // afterwards.
  const auto keepMemory = Ref(&battle);
  battle.GetAttackTroop().SetAutoFight(autoFight);
  battle.Start();

  Outcome outcome;
  for (int steps = 0; !battle.IsReleased(); ++steps) {
    Assert(steps < kMostFrames, "the battle does not end");
    // Frames of loading count towards the limit above, but not towards the outcome.
    if (battle.HasLoaded()) {
      ++outcome.frames;
      mix(outcome.digest, battle.GetAttackTroop());
      mix(outcome.digest, battle.GetDefendTroop());
    }
    stepFrame();
  }
  outcome.result = battle.GetResult();
  return outcome;
}

Outcome Simulate(TroopRef attackTroop, TroopRef defendTroop, int64_t seed, BattleConfigId configId) {
  const auto battle = CreateSkirmish(std::move(attackTroop), std::move(defendTroop), seed, configId);
  battle->SetScreens(std::make_shared<BattleScreens>());
  return PlayOut(*battle, [] { Runtime::Current().Step(); });
}

std::shared_ptr<clsBattle> CreateSkirmish(TroopRef attackTroop, TroopRef defendTroop, int64_t seed,
                                          BattleConfigId configId) {
  // Read before the troops are moved away. If each stage knocks out at least one team, 2 teams
  // against 3 need at most 2 + 3 - 1 = 4 stages.
  const int mostStages = attackTroop->GetCount() + defendTroop->GetCount() - 1;
  const auto battle = Create(std::nullopt, configId, std::move(attackTroop), std::move(defendTroop), seed);
  battle->SetFightBgMap(std::vector<int>(mostStages, kSkirmishBackground));
  return battle;
}

}  // namespace tormelix::BATTLE
