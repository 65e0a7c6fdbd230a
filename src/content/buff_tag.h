// The tags by which the battle and the stacking rules tell buffs apart.
#pragma once

#include "base/fields.h"

namespace tormelix {

enum class BuffTag {
  Harm,        // Can miss, be evaded or be resisted.
  Hit,         // A harmful buff that always lands.
  Energy,      // The caster gains its damage as energy.
  Normal,      // Its damage is shown as a normal attack's.
  Stun,        // Replaces an earlier stun.
  Invincible,  // Keeps harmful buffs off.
  Dot,
  Antidot,  // Keeps `Dot` buffs off.
  Clear,    // Clears harmful buffs.

  // These only describe.
  Help,
  Bleed,
  Speedup,
  SpeedDown,
  Taunt,
  Bewitch,
};
TORMELIX_ENUM_NAMES(BuffTag, "harm", "hit", "energy", "normal", "stun", "invincible", "dot", "Antidot", "clear", "help",
                    "bleed", "speedup", "speedDown", "taunt", "Bewitch")

}  // namespace tormelix
