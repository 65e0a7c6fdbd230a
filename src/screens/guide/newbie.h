// The forced guide: the eight events that lead every new player from the scripted first battle to the third campaign
// battle. The server keeps which event is current; a login starts it again from its entry step.
#pragma once

#include <optional>
#include <string>

#include "content/tables/battle_table.h"

namespace tormelix::NEWBIE {

// The skills whose readiness the first battle waits for, in the order in which it shows them.
inline constexpr int FIRST_BATTLE_HERO_SKILL_ID = 110125;
inline constexpr int FIRST_BATTLE_STAR_SKILL_ID_1 = 510070;
inline constexpr int FIRST_BATTLE_STAR_SKILL_ID_2 = 510120;
inline constexpr int FIRST_BATTLE_HERO_SKILL_ID_1 = 110225;
inline constexpr int FIRST_BATTLE_FIGHT_BG_MAP_1 = 1041, FIRST_BATTLE_FIGHT_BG_MAP_2 = 1041;
inline constexpr int FIRST_BATTLE_MASK_LAYER_ID = 10001;

void Init();

void NewbieLoginInInit();
void initHook();
void SystemStartup();

// The first battle, after its opening video; the campaign's configuration when none is given.
void UserFirstBattle(std::optional<BattleConfigId> battleConfig = {});
// The same troops at once, without the videos and without the guide's changes to the battle screen.
void NewbieBattleTest(std::optional<BattleConfigId> battleConfig = {});

void eventProgressDisplay(std::optional<std::string> stepName = {});
void eventProgressSwitch(std::optional<std::string> stepName = {});
void battleProgressDisplay(std::optional<std::string> stepName = {});
void battleProgressSwitch(std::optional<std::string> stepName = {});
const std::string& GetCurrentStep();

}  // namespace tormelix::NEWBIE
