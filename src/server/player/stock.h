// What a request may take from the player. Each of these refuses the request when the player lacks it.
#pragma once

#include "server/game/context.h"

namespace tormelix::server {

RoleSaveData& OwnRole(Context& context, int roleTypeId);

void Pay(Context& context, const Requirement& cost);
void Pay(Context& context, ResourceType resource, int64_t amount);
void PayEnergy(Context& context, int amount);

}  // namespace tormelix::server
