// Chance among the members of a reward family. A pool lists items with their amounts, and weighs each in `DesMap`
// (alike when it has none); a choice weighs the pools of its family in its own `DesMap`.
#pragma once

#include "server/game/context.h"

namespace tormelix::server {

struct Prize {
  int typeId = 0;
  int count = 0;
};

// One item of the pool, such as "choujiang.101". Throws for a pool that has nothing to give.
Prize RollPool(Context& context, std::string_view poolId);

// A pool of the choice's family, by its weight, then an item of that pool.
Prize RollChoice(Context& context, std::string_view choiceId);

// One key of a map of weights. Throws for an empty map or one that weighs nothing.
int RollWeights(Context& context, const std::map<int, int>& weights);

}  // namespace tormelix::server
