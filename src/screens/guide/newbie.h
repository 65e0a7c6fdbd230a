// The forced guide: the eight events that lead every new player from the scripted first battle to the third campaign
// battle. The server keeps which event is current; a login starts it again from its entry step.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "content/tables/battle_table.h"
#include "screens/battle/newbie_battle.h"
#include "screens/guide/layer_tags.h"
#include "screens/guide/step_runner.h"

namespace tormelix::NEWBIE {

// The skills whose readiness the first battle waits for, in the order in which it shows them; the star skills and the
// backgrounds are those of NewbieBattleTest, the developer's start of the same battle.
inline constexpr int FIRST_BATTLE_HERO_SKILL_ID = 110125;
inline constexpr int FIRST_BATTLE_HERO_SKILL_ID_1 = 110225;
using GUIDE_LAYERS::FIRST_BATTLE_MASK_LAYER_ID;

void Init();

void NewbieLoginInInit();
void initHook();
void SystemStartup();

// The starters of the events, and the hook types that start them, by event: each but the first battle shows its
// event's entry step.
void UserFirstBattle(std::optional<BattleConfigId> battleConfig = {});
void UserRename();
void UserLotteryGold();
void UserLotteryMoney();
void UserStartFB();
void UserSecondBattle();
void UserUseEquip();
void UserThirdBattle();
const GUIDE_STEPS::StarterMap& NewbieGuideHookMap();
const GUIDE_STEPS::HookNameMap& EventNameToHookNameMap();

// Each by default from the current step.
void eventProgressDisplay(std::optional<GuideStepRow> step = {});
void eventProgressDisplay(GuideStepName step);
void eventProgressSwitch(std::optional<GuideStepRow> step = {});
void battleProgressDisplay(std::optional<GuideStepRow> step = {});
void battleProgressSwitch(std::optional<GuideStepRow> step = {});
// The current step's name, "" before any.
std::string_view GetCurrentStep();

}  // namespace tormelix::NEWBIE
