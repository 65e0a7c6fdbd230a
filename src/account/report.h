// The start-of-game statistics, and the publisher's pages for players. A Windows build does none of it.
#pragma once

namespace tormelix::REPORT {

void SendStartGame();

// Needs a logged-in player.
void OpenCustomerService();
void OpenBBS();

}  // namespace tormelix::REPORT
