// How a model player draws up its fleet, by the rules of the team screen.
#pragma once

#include <span>

#include "battle/fight/troop.h"

namespace tormelix::balance {

struct Squad {
  int roleTypeId = 0;
  int most = GRID::kCellCount;
};

// Places squad after squad as a tap on each unit would, from the front. A role that the player lacks is left out.
TROOP::TroopData DrawUp(const Tables& tables, const UserSaveData& player, std::span<const Squad> squads);

}  // namespace tormelix::balance
