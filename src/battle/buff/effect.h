// The animations that come and go in a battle. None of them outlives it.
#pragma once

#include <string_view>

#include "battle/coordinate/point.h"
#include "battle/fwd.h"
#include "content/verb_words.h"

namespace tormelix::BUFF {

inline constexpr int kLoopForever = 0;

// An effect is stepped with the warriors, and so pauses with the battle, or runs on regardless.
enum class EffectClock { Warriors, Own };

// An armature as good as new, whatever its last user did to the pooled figure. The caller releases it.
ArmatureRef CreateArmature(std::string_view name);

// Plays an effect on a warrior or at a region. It releases itself at its end.
ArmatureRef PlayArmature(Entity& target, std::string_view name, std::string_view action, EffectPlace place,
                         int loop = 1, EffectClock clock = EffectClock::Warriors);

// Readies an effect in the middle of the screen, for the caller to play and release.
ArmatureRef CreateScreenEffect(std::string_view name, int zOrder);

// A line between two points, hidden until it is first laid. The caller releases it.
ArmatureRef CreateTether(std::string_view name);
void LayTether(ARMATURE::clsArmature& tether, const Point3& from, const Point3& to);

}  // namespace tormelix::BUFF
