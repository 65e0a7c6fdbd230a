/*
 * Chooses what to fire on each arrival from the stage and the player's guide progress. In the
 * first stage the forced guide comes before an optional guide in progress, and that before a
 * lesson that is due. Only the forced guide moves the stage to the second, and only the renaming
 * after the first battle moves it to the third. The hooks of those two steps fire from timers with
 * no delay, which read the player's current event when they run.
 */
#include "screens/main/guide_router.h"

#include <algorithm>

#include "content/tables/newbie_guide_table.h"
#include "core/event.h"
#include "core/guide_events.h"
#include "core/hook.h"
#include "core/import.h"
#include "core/step_hook.h"
#include "core/timer.h"
#include "player/chart_task.h"
#include "player/user.h"
#include "screens/common/optional_guide.h"

namespace tormelix::MAIN_SCENE {
namespace {

using HOOK::DoHook;
using HOOK::Hook;
namespace HookType = HOOK::HookType;

// None when nothing is to be fired.
std::optional<Hook<>> resumingHookOf(const std::string& guide, int progress) {
  // An empty result fires nothing at all: resumeOptionalGuide does not fall back to
  // BackToMainLayer.
  if (guide == HookType::HeroEvolve.name) return std::nullopt;
  if (guide == HookType::GetSkillPoint.name) {
    switch (progress) {
      case 10201: return HookType::GetReward_Login;
      case 10301: return HookType::ArrangeNewYiLiaoJi_Login;
      case 20101: return HookType::StartHeroic_Login;
      default: return std::nullopt;
    }
  }
  // Only this progress has a hook of its own; at any other, the guide goes on to LoginHook like
  // the rest.
  if (guide == HookType::ArrangeJujishou.name && progress == 10105) return HookType::FifthBattle_Login;
  return HOOK::LoginHook(guide);
}

// The lesson that the win of the planet before `progress` opened is due for as long as the planet's flag says "not
// finished".
Hook<> dueHookOf(const USER::clsUser& user, int progress) {
  const std::map<int, bool>& finished = user.GetOptionalGuideFinishedArray();
  for (const auto& [planet, row] : GImport<NewbieGuideTable>().PlanetLessons) {
    const auto flag = finished.find(planet);
    // A planet missing from the flags is not due; only a flag that is present and false counts.
    if (!row.Resumed || row.Progress != progress || flag == finished.end() || flag->second) continue;
    // Only the row's first lesson is tried. If its name has no hook, the search goes on with the
    // next planet.
    if (const std::optional<Hook<>> lesson = HOOK::EventHook(row.Lessons.front())) return *lesson;
  }
  // Comes after the planets, so a due lesson wins. At level 2 with the flag unset, progress 10103
  // still gets this hook, while 10104 gets BackToMainLayer.
  if (!user.GetLevelOneToLevelTwoGuideIsFinished() && user.GetLevel() >= 2 && progress <= 10103) {
    return HookType::HeroUpGrade_Login;
  }
  return HookType::BackToMainLayer;
}

}  // namespace

void GuideRouter::Route() {
  const USER::clsUser& user = USER::GetPlayer();
  // The optional and due branches leave the stage alone, so the next arrival weighs them again.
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
    if (std::ranges::count(kForcedGuideEvents, event) == 0) return;
    if (const std::optional<Hook<>> hook = HOOK::EventHook(event)) DoHook(*hook);
  });
  // Moves on at once, before the timer has run and whether or not it then finds a hook to fire.
  stage_ = Stage::SECOND_ENTER_MAIN_PANEL_NEWBIE_TAG;
}

void GuideRouter::renameAfterFirstBattle() {
  // The timer belongs to the player, so the reference keeps the router alive until the stage is
  // written. The stage advances even when Rename is not the current event.
  TIMER::ObjCallOnce(&USER::GetPlayer(), 0, [self = Ref(this)] {
    if (USER::GetPlayer().GetCurrentNewbieEventName() == HookType::Rename.name) DoHook(HookType::Rename);
    self->stage_ = Stage::THIRD_ENTER_MAIN_PANEL_NEWBIE_TAG;
  });
}

void GuideRouter::resumeOptionalGuide(const std::string& name) {
  if (const std::optional<Hook<>> hook = resumingHookOf(name, CHART_TASK::GetNormalProgress())) DoHook(*hook);
  if (name == HookType::StarskillUpGrade.name) awaitSummonCamp();
}

void GuideRouter::awaitSummonCamp() {
  // The same guide can be resumed on several arrivals; without this check each would add a
  // listener, and one event would ask for the reward several times.
  if (summonCampListener_) return;
  summonCampListener_ = AddEventListener(USER::GetPlayer(), OPTIONAL_GUIDE::EVENT_ALL_THREE_START_ARRIVE, [this] {
    // Released first, so that it answers one event only and a later resume can listen again.
    ReleaseAndReset(summonCampListener_);
    if (const auto guide = Service<OPTIONAL_GUIDE::Guide>()) guide->UserGetReward();
  });
}

}  // namespace tormelix::MAIN_SCENE
