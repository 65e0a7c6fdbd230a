// What happens to a player apart from any one action.
#pragma once

#include "server/game/context.h"

namespace tormelix::server {

// Whether a new player is led through the forced guide, or starts with every guide behind it.
enum class FirstGuide { Forced, Finished };

// Fills the save of a player who so far has only an `Id` and an `OpenId`.
void StartNewPlayer(Context& context, FirstGuide guide = FirstGuide::Finished);

// Brings the save up to the present. Runs before everything else that is done to a player.
void CatchUp(Context& context);

void OnLogin(Context& context);

// Credits a purchase in the recharge store.
void OnRecharge(Context& context, int cash, int yuan);

}  // namespace tormelix::server
