// The one place that counts toward daily tasks and achievements.
#pragma once

#include "server/game/context.h"

namespace tormelix::server {

// Something that a player does and that is counted. A new one gets its counters' names in tally.cpp.
enum class Deed {
  WinNormalPlanet,
  WinAcePlanet,
  Enchant,
  BuyGas,
  BuyInShop,
  SpendCrystal,
  GainGas,
  GainCrystal,
  LadderChallenge,
  LadderWin,
  DrawLottery,
  WinTrial,
  FightBlackHole,
  WinDipperStar,
  WinZodiacStar,
  SignIn,
  WinColonyPlanet,
  RaiseUnitSkill,
  RaiseStarSkill,
};

void Tally(Context& context, Deed deed, int64_t times = 1);

// Recounts what the save itself shows: the player's levels, and its heroes by star and quality.
void TallyStanding(Context& context);

void ResetDailyTasks(Context& context);

}  // namespace tormelix::server
