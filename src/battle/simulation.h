// Plays whole battles on auto, as fast as they will go: for balancing, benchmarks and checking that they replay alike.
#pragma once

#include <functional>
#include <string>

#include "battle/fight/battle.h"

namespace tormelix::BATTLE {

struct Outcome {
  BattleResult result;
  // From the end of loading to the exit: how long it took, and a hash of every warrior's place, hit points and energy
  // on each of those frames.
  int frames = 0;
  uint64_t digest = 0;

  // "win=1 frames=1234 digest=0123456789abcdef"
  std::string ToString() const;
};

// Starts a battle that has been created, and calls `stepFrame` until it is over. Off auto, nobody taps a skill.
Outcome PlayOut(clsBattle& battle, const std::function<void()>& stepFrame, bool autoFight = true);

// A battle without screens, in the current runtime, which it steps by itself.
//
//   BATTLE::Simulate(TROOP::CreateByData(fleet), TROOP::CreateByTeamIds({"pt_101010"}), seed).result.Win
Outcome Simulate(TroopRef attackTroop, TroopRef defendTroop, int64_t seed,
                 BattleConfigId configId = BATTLE_CONFIG_CHART);

// A battle between two troops that has no row of its own.
std::shared_ptr<clsBattle> CreateSkirmish(TroopRef attackTroop, TroopRef defendTroop, int64_t seed,
                                          BattleConfigId configId = BATTLE_CONFIG_DEV);

}  // namespace tormelix::BATTLE
