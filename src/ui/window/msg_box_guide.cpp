#include "ui/window/msg_box_guide.h"

#include "core/hook.h"
#include "core/step_hook.h"
#include "ui/window/msg_box.h"

namespace tormelix::MSG_BOX {
namespace {

void report(
    std::string_view guideName, std::function<void(bool ok)> onReply = [](bool) {}) {
  if (const auto reporter = Service<GuideReporter>()) reporter->ReportFinished(guideName, std::move(onReply));
}

}  // namespace

void GuideOnNormalBoxOpened() {
  HOOK::DoHook("NewJujishou_5");
  HOOK::DoHook("NewStarSkill_5");
  if (HOOK::IsStepAwaited("HeroEvolve_6")) {
    HOOK::DoHook("HeroEvolve_6");
    report("HeroEvolve");
  }
  HOOK::DoHook("HeroUPStar_6");
}

void GuideOnBoxOpened() {
  if (!HOOK::IsStepAwaited("HeroUPStar_6")) return;
  report("HeroSkillUp", [](bool ok) {
    if (ok) HOOK::DelHook("HeroUPStar_6", HOOK::StepKey("HeroUPStar_6"));
  });
}

void GuideOnPromptAccepted() {
  if (HOOK::IsStepAwaited("NewJujishou_6")) report("NewJujishou");
  if (HOOK::IsStepAwaited("HeroUPStar_7")) report("HeroUPStar");
}

}  // namespace tormelix::MSG_BOX
