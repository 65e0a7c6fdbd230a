// A save for scenarios that need what a new account cannot reach: sweeps, the Ace track, air units, star skills.
#pragma once

namespace tormelix::server {
struct Context;
}

namespace tormelix::drive {

// Gives the player that level, three stars on every planet before that one, every hero, star skill and item, and more
// currency and energy than a scenario can spend.
void MakeVeteran(server::Context& player, int level, int nextPlanetId);

}  // namespace tormelix::drive
