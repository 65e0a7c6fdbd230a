// The strip through which the game server's notices scroll, each at its interval between its start and its end.
#pragma once

#include "content/messages/notice.h"
#include "core/event_type.h"

namespace tormelix::CYCLE_BULLETINBOARD_WINDOW {

// On the listener.
inline constexpr EventType<msg::notice::Schedule> EVENT_ON_RECEIVE_NOTICE{"EVENT_ON_RECEIVE_NOTICE"};

// In units a second.
inline constexpr double SCROLL_VELOCITY = 100;

void Init();

// Makes the listener, at each game login.
void start();
// What the server pushes. Before the login it does nothing.
void test(const msg::notice::Schedule& notice);

}  // namespace tormelix::CYCLE_BULLETINBOARD_WINDOW
