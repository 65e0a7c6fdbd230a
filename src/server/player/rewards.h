// The one way in which anything is given to a player.
#pragma once

#include "server/game/context.h"

namespace tormelix::server {

// An item that stands for a currency, energy, experience or a hero becomes that; a hero whom the player already has
// becomes pieces. Experience raises the level.
void Grant(Context& context, const TypedRewardMap& reward);

// Everything that a reward definition lists. Throws for an id without one.
TypedRewardMap WholeReward(const Tables& tables, std::string_view rewardId);

void GrantRole(Context& context, int roleTypeId);
void GrantRoleExp(Context& context, RoleSaveData& role, int64_t exp);
void GrantTechPoints(Context& context, int64_t points);

// What `count` of an item that is not merely kept is worth. Answers false for an item that has no such worth.
bool GrantEffect(Context& context, int itemTypeId, int count);

}  // namespace tormelix::server
