// The optional guide: sixteen short lessons after the forced guide, started by campaign wins, logins and the hero
// window, each reported to the server when it begins and when it ends.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "content/save_data.h"
#include "screens/guide/step_runner.h"

namespace tormelix::OPTIONAL_GUIDE {

void Init();

void OptionalGuiderCommonFunc(const std::string& eventName);
// Each by default from the current step.
void eventProgressDisplay(std::optional<GuideStepRow> step = {});
void eventProgressDisplay(GuideStepName step);
void eventProgressSwitch(std::optional<GuideStepRow> step = {});
void OptionalGuiderSwitchFunc();
// The first slot after this one whose piece the open hero window's hero lacks.
std::optional<int> GetNextRoleDetailIndex(int slot);

void OptionalGuiderLoginInInit();
void AddInitHook(int planetId);
void FightWinInOptionalGuideHandleLogicFunc(int currentProgress, std::optional<int> planetId = {},
                                            ChartTag planetTag = ChartTag::TAG_NORMAL);
// The lessons' starters, and the hook types that start them, by lesson: each asks the server to begin its lesson and
// shows the lesson's first step.
void UserHeroUpGrade();
void UserHeroSkillUp();
void UserFourthBattle();
void UserNewJujishou();
void UserArrangeJujishou();
void UserFifthBattle();
void UserNewStarSkill();
void UserSetStarSkill();
void UserHeroUPStar();
void UserGetSkillPoint();
void UserStarskillUpGrade();
void UserGetReward();
void UserHeroEvolve();
void UserArrangeNewYiLiaoJi();
void UserStartHeroic();
void UserArrangeFuwen();
const GUIDE_STEPS::StarterMap& NewbieGuideHookMap();
const GUIDE_STEPS::HookNameMap& EventNameToHookNameMap();

// The current step's name, "" before any.
std::string_view GetCurrentStep();

}  // namespace tormelix::OPTIONAL_GUIDE
