// Which cells the player has not yet seen open. It is kept in the account's settings.
#pragma once

#include <set>
#include <vector>

namespace tormelix::TEAM_PANEL {

// True for every cell until the flags have first been stored.
bool isFirstUnlock(int index);
// The player has seen these cells.
void setGridFirstUnlock(const std::vector<int>& indices);
// The player has seen exactly these cells.
void refreshGridFirstUnlockMap(const std::set<int>& unlocked);

}  // namespace tormelix::TEAM_PANEL
