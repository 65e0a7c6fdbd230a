#include "screens/battle/setup/guide_steps.h"

#include "content/messages/level_guide.h"
#include "content/messages/optional_guide.h"
#include "core/hook.h"
#include "core/step_hook.h"
#include "net/network.h"
#include "player/user.h"

namespace tormelix::TEAM_PANEL {
namespace {

// The lesson asks for a sniper to be placed, and so ends here when there is no room for one.
void goOnWithSniperLesson(bool hasRoom) {
  static constexpr std::string_view kStep = "ArrangeJujishou_6";
  if (!HOOK::IsStepAwaited(kStep)) return;
  if (hasRoom) {
    HOOK::DoHook(kStep);
    return;
  }
  NETWORK::Send(msg::optional_guide::FinishedOptionalGuide{"ArrangeJujishou"}, [](const auto& reply) {
    if (reply.ok) HOOK::DelHook(kStep, HOOK::StepKey(kStep));
  });
}

}  // namespace

void GuideOnShown() {
  for (const auto step : {"StartFB_5", "SecondBattle_5", "ArrangeJujishou_10", "SetStarSkill_5", "ArrangeNewYiLiaoJi_5",
                          "ThirdBattle_6", "FourthBattle_6", "FifthBattle_6", "ArrangeFuwen_5"}) {
    HOOK::DoHook(step);
  }
  if (USER::GetPlayer().GetLevelGuideEventName() == "StartShiLian") {
    NETWORK::Send(msg::level_guide::FinishedLevelGuide{"StartShiLian"});
  }
}

void GuideOnRuraduTab(bool hasRoom) {
  HOOK::DoHook("StartFB_8");
  goOnWithSniperLesson(hasRoom);
  HOOK::DoHook("ArrangeNewYiLiaoJi_8");
}

void GuideOnAirTab() { HOOK::DoHook("ArrangeNewYiLiaoJi_7"); }

void GuideOnStarSkillSlot() { HOOK::DoHook("SetStarSkill_6"); }

void GuideOnUnitPlaced() {
  for (const auto step : {"StartFB_7", "StartFB_9", "StartFB_11", "ArrangeJujishou_9"}) HOOK::DoHook(step);
  if (HOOK::IsStepAwaited("ArrangeJujishou_11")) HOOK::DoHook("ArrangeJujishou_11");
}

}  // namespace tormelix::TEAM_PANEL
