// The optional guide: sixteen short lessons after the forced guide, started by campaign wins, logins and the hero
// window, each reported to the server when it begins and when it ends.
#pragma once

#include <optional>
#include <string>

#include "content/save_data.h"

namespace tormelix::OPTIONAL_GUIDE {

void Init();

void OptionalGuiderCommonFunc(const std::string& eventName);
void eventProgressDisplay(std::optional<std::string> stepName = {});
void eventProgressSwitch(std::optional<std::string> stepName = {});
void OptionalGuiderSwitchFunc();
// The first slot after this one whose piece the open hero window's hero lacks.
std::optional<int> GetNextRoleDetailIndex(int slot);

void OptionalGuiderLoginInInit();
void AddInitHook(int planetId);
void FightWinInOptionalGuideHandleLogicFunc(int currentProgress, std::optional<int> planetId = {},
                                            ChartTag planetTag = ChartTag::Normal);
void UserGetSkillPoint();
void UserGetReward();

const std::string& GetCurrentStep();

}  // namespace tormelix::OPTIONAL_GUIDE
