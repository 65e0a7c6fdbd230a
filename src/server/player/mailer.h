// The mails that the server sends by itself: a welcome for a new player, and gifts at levels 10, 20 and 30.
#pragma once

#include "server/player/post.h"

namespace tormelix::server {

void SendWelcomeMails(Context& context);
// For the levels passed on the way from the one to the other.
void SendLevelMails(Context& context, int fromLevel, int toLevel);

}  // namespace tormelix::server
