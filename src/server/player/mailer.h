// The mails that the server sends by itself: a welcome for a new player, and gifts at levels 10, 20 and 30.
#pragma once

#include "server/game/context.h"

namespace tormelix::server {

// A box holds so many; a new mail pushes out the oldest, read ones first.
inline constexpr size_t kMailBoxSize = 50;

void SendMail(Context& context, int mailType, MailRecord mail);

void SendWelcomeMails(Context& context);
// For the levels passed on the way from the one to the other.
void SendLevelMails(Context& context, int fromLevel, int toLevel);

}  // namespace tormelix::server
