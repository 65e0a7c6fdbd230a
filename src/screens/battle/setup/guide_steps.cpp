/*
 * Reports moments of the team set-up to the guide as steps, and tells the server when a lesson
 * ends here. Each function names the steps of several lessons, since the same moment can serve
 * more than one.
 */
#include "screens/battle/setup/guide_steps.h"

#include "content/messages/level_guide.h"
#include "content/messages/optional_guide.h"
#include "core/guide_events.h"
#include "core/hook.h"
#include "core/step_hook.h"
#include "net/network.h"
#include "player/user.h"

namespace tormelix::TEAM_PANEL {
namespace {

// The lesson asks for a sniper to be placed, and so ends here when there is no room for one.
void goOnWithSniperLesson(bool hasRoom) {
  constexpr GuideStepName kStep = GUIDE_STEP::ArrangeJujishou_6;
  // Without this check, opening the tab outside the lesson with a full floor would report the
  // lesson as finished.
  if (!HOOK::IsStepAwaited(kStep)) return;
  if (hasRoom) {
    HOOK::DoStep(kStep);
    return;
  }
  NETWORK::Send(msg::optional_guide::FinishedOptionalGuide{std::string{HOOK::HookType::ArrangeJujishou.name}},
                [](const auto& reply) {
                  // The step is dropped only once the server agrees; after a failed reply it stays
                  // awaited, and the next visit to the tab sends again.
                  if (reply.ok) HOOK::DropStep(kStep);
                });
}

}  // namespace

void GuideOnShown() {
  for (const GuideStepName step :
       {GUIDE_STEP::StartFB_5, GUIDE_STEP::SecondBattle_5, GUIDE_STEP::ArrangeJujishou_10, GUIDE_STEP::SetStarSkill_5,
        GUIDE_STEP::ArrangeNewYiLiaoJi_5, GUIDE_STEP::ThirdBattle_6, GUIDE_STEP::FourthBattle_6,
        GUIDE_STEP::FifthBattle_6, GUIDE_STEP::ArrangeFuwen_5}) {
    HOOK::DoStep(step);
  }
  // Sent only while this is the player's current level guide, and the reply is not looked at.
  if (USER::GetPlayer().GetLevelGuideEventName() == HOOK::HookType::StartShiLian.name) {
    NETWORK::Send(msg::level_guide::FinishedLevelGuide{std::string{HOOK::HookType::StartShiLian.name}});
  }
}

void GuideOnRuraduTab(bool hasRoom) {
  HOOK::DoStep(GUIDE_STEP::StartFB_8);
  goOnWithSniperLesson(hasRoom);
  HOOK::DoStep(GUIDE_STEP::ArrangeNewYiLiaoJi_8);
}

void GuideOnAirTab() {
  HOOK::DoStep(GUIDE_STEP::ArrangeNewYiLiaoJi_7);
  HOOK::DoStep(GUIDE_STEP::ArrangeFuwen_7);
}

void GuideOnStarSkillSlot() { HOOK::DoStep(GUIDE_STEP::SetStarSkill_6); }

void GuideOnUnitPlaced() {
  for (const GuideStepName step : {GUIDE_STEP::StartFB_7, GUIDE_STEP::StartFB_9, GUIDE_STEP::StartFB_11,
                                   GUIDE_STEP::ArrangeJujishou_9, GUIDE_STEP::ArrangeFuwen_8})
    HOOK::DoStep(step);
  // Unlike the steps above, this one is done only if the guide is waiting for it.
  if (HOOK::IsStepAwaited(UNWAITED_STEP::ArrangeJujishou_11)) HOOK::DoStep(UNWAITED_STEP::ArrangeJujishou_11);
}

}  // namespace tormelix::TEAM_PANEL
