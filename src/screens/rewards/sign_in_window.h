// The month's sign-in calendar and the seven days of the login run, two tabs of one window. The server calls this
// module's reset at midnight.
#pragma once

#include "core/event.h"

namespace tormelix::USER_DAILYSIGNIN_WINDOW {

// On the player.
inline constexpr EventType<> EVENT_SIGNINFO_CHANGE{"EVENT_SIGNINFO_CHANGE"};
inline constexpr EventType<> EVENT_CONTINUE_REDDOT{"EVENT_CONTINUE_REDDOT"};

inline constexpr int CHILD_TAG_IN_CONTINUE_WIDGET = 1111;
inline constexpr int CHILD_TAG_IN_ITEM_WIDGET = 1112;

void Init();
void Open();

}  // namespace tormelix::USER_DAILYSIGNIN_WINDOW
