// The two sides of a battle.
#pragma once

#include "content/tables/skill_targeting.h"

namespace tormelix {

enum class Camp { CAMP_ATTACK = 1, CAMP_DEFEND = 2 };

namespace CONST {

using Camp::CAMP_ATTACK;
using Camp::CAMP_DEFEND;

// The same sides as a skill's caster sees them.
using TargetCamp::CAMP_BOTH;
using TargetCamp::CAMP_OPPO;
using TargetCamp::CAMP_SELF;

}  // namespace CONST
}  // namespace tormelix
