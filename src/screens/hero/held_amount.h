// Following how much of an item the player holds, for the windows that show that amount beside where the item drops.
#pragma once

#include <functional>

#include "core/event.h"
#include "core/object.h"

namespace tormelix::HELD_AMOUNT {

// Calls `onChange` on each update of the player's stack of `typeId`. While the player has none, it calls it once the
// stack arrives, and follows that stack from then on. `listener`, a member of `owner`, holds the follow; a new call
// replaces it.
void Follow(clsObject& owner, EVENT::ListenerRef& listener, int typeId, std::function<void()> onChange);

}  // namespace tormelix::HELD_AMOUNT
