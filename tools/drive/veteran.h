// A save for scenarios that need what a new account cannot reach: sweeps, the Ace track, air units, star skills.
#pragma once

namespace tormelix::server {
struct Context;
}

namespace tormelix::drive {

// Gives the player that level, three stars on every planet before that one, every hero, star skill and item, and more
// currency and energy than a scenario can spend.
void MakeVeteran(server::Context& player, int level, int nextPlanetId);

// Gives the player what the model player of the balance tools has once it first reaches that level: its heroes with
// their stars, quality, skills and equipment, its star skills, its bag and purse, and the campaign that it won on the
// way. Everything in it was paid for as a player pays.
void MakeGrown(server::Context& player, int level);

}  // namespace tormelix::drive
