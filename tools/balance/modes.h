// The modes' enemies as the local server chooses them, fought by the model player's fleet.
#pragma once

#include "balance/sortie.h"
#include "content/messages/dipper.h"
#include "server/game/world.h"

namespace tormelix::balance {

// The dipper's run that the local server draws up for a player of that level; `seed` draws the run.
std::vector<msg::dipper::DipperEnemyData> DipperRunFor(server::World& world, int level, uint64_t seed);

// One star of the run, fought as the star map fights it: the fleet charged, and given the mode's skills.
Debrief FlyDipperStar(const TROOP::TroopData& fleet, const std::vector<msg::dipper::DipperEnemyData>& run, int starId,
                      int64_t seed);

// A fight against another commander's stored troop and its star skills, as the ladder fights it.
Debrief FlyAgainst(const TROOP::TroopData& fleet, const TroopSaveData& troop, int64_t seed);

// The fleet without its units of the races that a mode turns away.
TROOP::TroopData WithoutRaces(TROOP::TroopData fleet, const std::set<Race>& refused);

// The rank that a player of that level takes among the crew with one attempt on the rift, as the black hole reports it.
int RiftRankFor(server::World& world, int level, const TROOP::TroopData& fleet, int rift);

}  // namespace tormelix::balance
