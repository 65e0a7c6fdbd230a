/*
 * Reads and writes one flag per cell in the account's settings, true while the cell is still new;
 * each change builds a full list and goes through storeFlags.
 */
#include "screens/battle/setup/first_unlock.h"

#include "account/account.h"
#include "screens/battle/setup/cells.h"

namespace tormelix::TEAM_PANEL {
namespace {

std::vector<bool> loadFlags() {
  std::vector<bool> flags = ACCOUNT::GetSystemConfMap().IsGridFirstUnlockMap.value_or(std::vector<bool>());
  // A short or unset list is filled up with true: with 10 flags stored, cell 11 onwards counts as
  // new.
  flags.resize(kCellCount, true);
  return flags;
}

// Each store writes the account file, so flags that have not changed are left alone.
void storeFlags(const std::vector<bool>& flags) {
  // An unset map equals no list, so the first store goes through even when every flag is true.
  if (flags == ACCOUNT::GetSystemConfMap().IsGridFirstUnlockMap) return;
  ACCOUNT::SystemConf change;
  change.IsGridFirstUnlockMap = flags;
  ACCOUNT::SetSystemConfMap(change);
}

}  // namespace

bool isFirstUnlock(int index) { return loadFlags().at(index - 1); }

void setGridFirstUnlock(const std::vector<int>& indices) {
  std::vector<bool> flags = loadFlags();
  // Indices start at 1 and flags at 0; `at` throws for an index outside the list.
  for (const int index : indices) flags.at(index - 1) = false;
  storeFlags(flags);
}

void refreshGridFirstUnlockMap(const std::set<int>& unlocked) {
  std::vector<bool> flags;
  // Stored flags are not consulted, so a cell missing from `unlocked` becomes new again.
  for (int index = 1; index <= kCellCount; ++index) flags.push_back(!unlocked.contains(index));
  storeFlags(flags);
}

}  // namespace tormelix::TEAM_PANEL
