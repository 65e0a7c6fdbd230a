#include "screens/main/guide_router.h"

#include <algorithm>

#include "core/event.h"
#include "core/guide_events.h"
#include "core/hook.h"
#include "core/step_hook.h"
#include "core/timer.h"
#include "player/chart_task.h"
#include "player/user.h"
#include "screens/common/optional_guide.h"

namespace tormelix::MAIN_SCENE {
namespace {

using HOOK::DoHook;
using HOOK::LoginHook;
namespace HookType = HOOK::HookType;

// The events of the forced guide, each of which is the name of its hook.
constexpr std::string_view kForcedEvents[] = {HookType::FirstBattle,  HookType::Rename,     HookType::LotteryGold,
                                              HookType::LotteryMoney, HookType::StartFB,    HookType::SecondBattle,
                                              HookType::UseEquip,     HookType::ThirdBattle};

// A guide that a win starts, and that is due for as long as the flag of the won planet says "not finished".
struct GuideAfterWin {
  int progress;
  int wonPlanet;
  std::string_view hook;
};

constexpr GuideAfterWin kGuidesAfterWins[] = {
    {10104, 10103, HookType::NewJujishou},        {10106, 10105, HookType::NewStarSkill},
    {10108, 10107, HookType::HeroUPStar},         {10201, 10109, HookType::GetReward},
    {10301, 10205, HookType::ArrangeNewYiLiaoJi}, {30408, 30407, HookType::ArrangeFuwen},
};

// Empty when nothing is to be fired.
std::string resumingHookOf(const std::string& guide, int progress) {
  if (guide == HookType::HeroEvolve.name) return {};
  if (guide == HookType::GetSkillPoint.name) {
    switch (progress) {
      case 10201: return LoginHook(HookType::GetReward);
      case 10301: return LoginHook(HookType::ArrangeNewYiLiaoJi);
      case 20101: return LoginHook(HookType::StartHeroic);
      default: return {};
    }
  }
  if (guide == HookType::ArrangeJujishou.name && progress == 10105) return LoginHook(HookType::FifthBattle);
  return LoginHook(guide);
}

std::string dueHookOf(const USER::clsUser& user, int progress) {
  const std::map<int, bool>& finished = user.GetOptionalGuideFinishedArray();
  for (const GuideAfterWin& guide : kGuidesAfterWins) {
    const auto flag = finished.find(guide.wonPlanet);
    if (guide.progress == progress && flag != finished.end() && !flag->second) return std::string(guide.hook);
  }
  if (!user.GetLevelOneToLevelTwoGuideIsFinished() && user.GetLevel() >= 2 && progress <= 10103) {
    return LoginHook(HookType::HeroUpGrade);
  }
  return std::string(HookType::BackToMainLayer.name);
}

}  // namespace

void GuideRouter::Route() {
  const USER::clsUser& user = USER::GetPlayer();
  if (stage_ == Stage::FIRST_ENTER_MAIN_PANEL_NEWBIE_TAG) {
    if (!user.IsFinishedNewbie()) return resumeForcedGuide();
    if (const std::string guide = user.GetOptionalGuideEventName(); !guide.empty()) return resumeOptionalGuide(guide);
    DoHook(dueHookOf(user, CHART_TASK::GetNormalProgress()));
  } else if (stage_ == Stage::SECOND_ENTER_MAIN_PANEL_NEWBIE_TAG && !user.IsFinishedNewbie() &&
             user.IsFinishedNewbieBattle()) {
    renameAfterFirstBattle();
  } else {
    DoHook(HookType::BackToMainLayer);
  }
}

void GuideRouter::resumeForcedGuide() {
  TIMER::ObjCallOnce(&USER::GetPlayer(), 0, [] {
    const std::string event = USER::GetPlayer().GetCurrentNewbieEventName().value_or("");
    if (std::ranges::count(kForcedEvents, event) > 0) DoHook(event);
  });
  stage_ = Stage::SECOND_ENTER_MAIN_PANEL_NEWBIE_TAG;
}

void GuideRouter::renameAfterFirstBattle() {
  TIMER::ObjCallOnce(&USER::GetPlayer(), 0, [self = Ref(this)] {
    if (USER::GetPlayer().GetCurrentNewbieEventName() == HookType::Rename.name) DoHook(HookType::Rename);
    self->stage_ = Stage::THIRD_ENTER_MAIN_PANEL_NEWBIE_TAG;
  });
}

void GuideRouter::resumeOptionalGuide(const std::string& name) {
  if (const std::string hook = resumingHookOf(name, CHART_TASK::GetNormalProgress()); !hook.empty()) DoHook(hook);
  if (name == HookType::StarskillUpGrade.name) awaitSummonCamp();
}

void GuideRouter::awaitSummonCamp() {
  if (summonCampListener_) return;
  summonCampListener_ = AddEventListener(USER::GetPlayer(), OPTIONAL_GUIDE::EVENT_ALL_THREE_START_ARRIVE, [this] {
    ReleaseAndReset(summonCampListener_);
    if (const auto guide = Service<OPTIONAL_GUIDE::Guide>()) guide->UserGetReward();
  });
}

}  // namespace tormelix::MAIN_SCENE
