// Mail that the server itself sends to a player.
#pragma once

#include "server/game/context.h"

namespace tormelix::server {

inline constexpr int kSystemMailType = 1;

// A box holds so many; a new mail pushes out the one that came first, read ones first.
inline constexpr size_t kMailBoxSize = 50;

// Gives the mail the next free id and the request's time unless it has one, and puts it in the box.
void Post(Context& context, MailRecord mail, int type = kSystemMailType);

}  // namespace tormelix::server
