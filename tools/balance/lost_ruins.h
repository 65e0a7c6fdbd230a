// The lost ruins' battles as the local server deals them.
#pragma once

#include "balance/sortie.h"

namespace tormelix::balance {

constexpr int kRuinsRanks = 3;  // The destination's battle is of the top one.

// The battles that one of `rank` may bring a player of `level`: one for each level of the rank's band.
std::vector<BattleId> RuinsBattlesOf(int level, int rank);

struct RuinsRecord {
  int fought = 0;
  int won = 0;
  double healthLost = 0;  // The mean of the battles'.

  double WinShare() const { return fought ? static_cast<double>(won) / fought : 0; }
};

// Every battle that a rank may bring the player, each fought `seeds` times as the ruins' event fights it.
RuinsRecord FightRuinsRank(const TROOP::TroopData& fleet, int level, int rank, int seeds);

}  // namespace tormelix::balance
