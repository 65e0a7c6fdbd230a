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

}  // namespace tormelix::balance
