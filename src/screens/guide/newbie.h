// The forced guide: the eight events that lead every new player from the scripted first battle to the third campaign
// battle. The server keeps which event is current; a login starts it again from its entry step.
#pragma once

#include <optional>
#include <string>

#include "content/tables/battle_table.h"
#include "screens/battle/newbie_battle.h"

namespace tormelix::NEWBIE {

// The skills whose readiness the first battle waits for, in the order in which it shows them; the star skills and the
// backgrounds are those of NewbieBattleTest, the developer's start of the same battle.
inline constexpr int FIRST_BATTLE_HERO_SKILL_ID = 110125;
inline constexpr int FIRST_BATTLE_HERO_SKILL_ID_1 = 110225;
inline constexpr int FIRST_BATTLE_MASK_LAYER_ID = 10001;

void Init();

void NewbieLoginInInit();
void initHook();
void SystemStartup();

// The first battle, after its opening video; the campaign's configuration when none is given.
void UserFirstBattle(std::optional<BattleConfigId> battleConfig = {});

void eventProgressDisplay(std::optional<std::string> stepName = {});
void eventProgressSwitch(std::optional<std::string> stepName = {});
void battleProgressDisplay(std::optional<std::string> stepName = {});
void battleProgressSwitch(std::optional<std::string> stepName = {});
const std::string& GetCurrentStep();

}  // namespace tormelix::NEWBIE
