// What the campaign's planets are worth.
#pragma once

#include "server/game/context.h"

namespace tormelix::server {

// The terms of one battle or one sweep.
struct PlanetTerms {
  int energy = 0;
  int playerExp = 0;
  int heroExp = 0;  // For each hero that fought.
  int gas = 0;
};

PlanetTerms TermsOf(const Tables& tables, ChartTag tag, int planetId);

// The gas and the items of one run. A first win drops all that the planet lists.
TypedRewardMap DrawDrops(Context& context, ChartTag tag, int planetId, bool isFirstWin);

// What the first win on a Normal planet gives beyond its drops, if anything.
std::optional<TypedRewardMap> HiddenRewardOf(int planetId);

// No hero fights in a sweep, so its hero experience comes as items.
TypedRewardMap BottleHeroExp(const Tables& tables, int exp);

}  // namespace tormelix::server
