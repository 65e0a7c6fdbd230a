// The level guides: the first visit to each mode that the player's level opens, started on a return to the main
// scene, one at a time, lowest level first.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "screens/guide/step_runner.h"

namespace tormelix::LEVEL_GUIDE {

void Init();

// The guides' starters, and the hook types that start them, by guide: each asks the server to begin its guide and shows
// the guide's first step.
void UserStartTianTi();
void UserOpenShop();
void UserStartShiLian();
void UserOpenPaiMai();
void UserStartEnchantment();
void UserStartZodiac();
void UserStartBeiDou();
void UserStartColony();
const GUIDE_STEPS::StarterMap& LevelGuideHookMap();
const GUIDE_STEPS::HookNameMap& EventNameToHookNameMap();

void LevelGuiderLoginInInit();
void BackToMainLayerHandleFunc();
// Each by default from the current step.
void eventProgressDisplay(std::optional<GuideStepRow> step = {});
void eventProgressDisplay(GuideStepName step);
void eventProgressSwitch(std::optional<GuideStepRow> step = {});
void LevelGuiderSwitchFunc();
// The guide due now at that level, with those finished; none when there is none.
std::optional<std::string> PickDue(int level);

// The current step's name, "" before any.
std::string_view GetCurrentStep();

}  // namespace tormelix::LEVEL_GUIDE
