/*
 * Moves optional guides along when message boxes open or are accepted, and reports a guide as
 * finished when a box meets the step it is waiting for. Reports go through the GuideReporter
 * service.
 */
#include "ui/window/msg_box_guide.h"

#include "core/guide_events.h"
#include "core/hook.h"
#include "core/step_hook.h"
#include "ui/window/msg_box.h"

namespace tormelix::MSG_BOX {
namespace {

void report(
    std::string_view guideName, std::function<void(bool ok)> onReply = [](bool) {}) {
  // With no reporter provided, nothing is sent and onReply never runs.
  if (const auto reporter = Service<GuideReporter>()) reporter->ReportFinished(guideName, std::move(onReply));
}

}  // namespace

void GuideOnNormalBoxOpened() {
  HOOK::DoStep(UNWAITED_STEP::NewJujishou_5);
  HOOK::DoStep(UNWAITED_STEP::NewStarSkill_5);
  if (HOOK::IsStepAwaited(GUIDE_STEP::HeroEvolve_6)) {
    HOOK::DoStep(GUIDE_STEP::HeroEvolve_6);
    report(HOOK::HookType::HeroEvolve.name);
  }
  HOOK::DoStep(UNWAITED_STEP::HeroUPStar_6);
}

void GuideOnBoxOpened() {
  if (!HOOK::IsStepAwaited(UNWAITED_STEP::HeroUPStar_6)) return;
  report(HOOK::HookType::HeroSkillUp.name, [](bool ok) {
    // Dropped only on a good reply: after a failure the step stays awaited, so the next box can
    // report it again.
    if (ok) HOOK::DropStep(UNWAITED_STEP::HeroUPStar_6);
  });
}

void GuideOnPromptAccepted() {
  if (HOOK::IsStepAwaited(GUIDE_STEP::NewJujishou_6)) report(HOOK::HookType::NewJujishou.name);
  if (HOOK::IsStepAwaited(GUIDE_STEP::HeroUPStar_7)) report(HOOK::HookType::HeroUPStar.name);
}

}  // namespace tormelix::MSG_BOX
