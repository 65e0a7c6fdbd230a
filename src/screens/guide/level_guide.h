// The level guides: the first visit to each mode that the player's level opens, started on a return to the main
// scene, one at a time, lowest level first.
#pragma once

#include <optional>
#include <string>

namespace tormelix::LEVEL_GUIDE {

void Init();

void LevelGuiderLoginInInit();
void BackToMainLayerHandleFunc();
void eventProgressDisplay(std::optional<std::string> stepName = {});
void eventProgressSwitch(std::optional<std::string> stepName = {});
void LevelGuiderSwitchFunc();
// The guide due now at that level, with those finished; none when there is none.
std::optional<std::string> PickDue(int level);

const std::string& GetCurrentStep();

}  // namespace tormelix::LEVEL_GUIDE
