// Chooses targets among candidates. Warriors that taunt are chosen before all others.
#pragma once

#include "battle/fwd.h"
#include "content/tables/skill_targeting.h"

namespace tormelix::PICK_STRATEGY {

// Up to `amount` candidates in the order of their picking; ties go to the earlier candidate. Distances are measured
// from `reference`.
EntityList GenPickedTargetList(PickStrategy strategy, const PickParam& param, int amount, Entity& reference,
                               EntityList candidates);

}  // namespace tormelix::PICK_STRATEGY
