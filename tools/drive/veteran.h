// A save for scenarios that need what a new account cannot reach: sweeps, the Ace track, air units, star skills.
#pragma once

#include <string_view>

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

// Gives the player what `MakeGrown` gives, with the guides as that road leaves them: the forced guide, the lessons of
// the planets won and the level guides below that level finished; the lessons of the planets still to win, and the
// level guides from that level on, not.
void MakeReached(server::Context& player, int level);

// Makes that lesson or level guide the next that the player meets: the forced guide and the guides before it are
// finished, it and those after it are not. For a lesson the campaign is won with three stars up to the planet whose win
// starts it, or past it when a login is what resumes it, and the player has what its steps spend: a level above the
// first, experience items, the sniper's pieces, the first star skill's pieces, gas and the heroes and star skill that
// the lessons before it gave. For a level guide the player stands at its level.
void MakeGuideReady(server::Context& player, std::string_view event);

}  // namespace tormelix::drive
