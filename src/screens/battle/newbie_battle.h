// The new player's scripted first battle, as a developer starts it at once: the guide's two troops, without the
// opening video and with the battle screen's own settings.
#pragma once

#include "content/tables/battle_table.h"

namespace tormelix::NEWBIE {

inline constexpr int FIRST_BATTLE_STAR_SKILL_ID_1 = 510070;
inline constexpr int FIRST_BATTLE_STAR_SKILL_ID_2 = 510120;
inline constexpr int FIRST_BATTLE_FIGHT_BG_MAP_1 = 1041;
inline constexpr int FIRST_BATTLE_FIGHT_BG_MAP_2 = 1041;

// With the campaign's configuration unless told otherwise.
void NewbieBattleTest(BattleConfigId battleConfig = BattleConfigId::BATTLE_CONFIG_CHART);

}  // namespace tormelix::NEWBIE
