// The two sides of a battle.
#pragma once

#include "content/tables/skill_targeting.h"

namespace tormelix {

enum class Camp { Attack = 1, Defend = 2 };

namespace CONST {

inline constexpr Camp CAMP_ATTACK = Camp::Attack;
inline constexpr Camp CAMP_DEFEND = Camp::Defend;

// The same sides as a skill's caster sees them.
inline constexpr TargetCamp CAMP_SELF = TargetCamp::Self;
inline constexpr TargetCamp CAMP_OPPO = TargetCamp::Oppo;
inline constexpr TargetCamp CAMP_BOTH = TargetCamp::Both;

}  // namespace CONST
}  // namespace tormelix
