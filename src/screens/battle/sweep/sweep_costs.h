// What every screen that sweeps a planet has in common: the checks before a sweep, and the purchase of more cards.
#pragma once

#include <functional>

namespace tormelix {
class clsObject;
}

namespace tormelix::SWEEP {

// Of one run.
struct Cost {
  int energy = 0;
  int cards = 1;
};

// Whether the player can pay. If not, it has been told what is missing, or has been offered cards.
bool CheckOnce(Cost cost);
// The same for several runs at once, which also takes a VIP privilege.
bool CheckRepeated(Cost cost, int runs);

int CountCards();
// Calls back whenever that count may have changed, until `owner` is released.
void WatchCards(clsObject& owner, std::function<void()> onChange);

}  // namespace tormelix::SWEEP
