// Reports of a won fight that no mode believes: nobody fought, or a fighter is no role of the player's.
#pragma once

#include <vector>

namespace tormelix::server {

struct FightersReport {
  std::vector<int> alive;
  std::vector<int> dead;
};

// A new player has 1101, 2101 and 2106, and not 1104.
inline const FightersReport kUnbelievableReports[] = {{{}, {}}, {{1101}, {1104}}, {{1104}, {}}};

}  // namespace tormelix::server
