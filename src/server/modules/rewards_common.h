// What the claims of daily rewards share.
#pragma once

#include "content/messages/achievement.h"
#include "server/game/context.h"

namespace tormelix::server {

// The heroes as they stand, before a claim grants more.
msg::achievement::RoleMap CurrentRoleMap(const Context& context);

// The minute of the day on the server's clock, in its own zone.
int MinuteOfDay(const Context& context);

}  // namespace tormelix::server
