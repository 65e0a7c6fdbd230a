#include "core/step_hook.h"

#include <fmt/core.h>

#include "core/hook.h"

namespace tormelix::HOOK {

std::string StepKey(std::string_view step) { return fmt::format("uniq{}Key", step); }

std::string OwnerKey(GuideStepName step) {
  return step.engine == GuideEngine::Forced ? fmt::format("Uniq{}Key", step.name) : StepKey(step.name);
}

bool IsStepAwaited(GuideStepName step) { return HasHook(step.name, StepKey(step.name)); }

bool DoStep(GuideStepName step) { return DoHook(GuideStepHook{step.name}, OwnerKey(step)); }

void DropStep(GuideStepName step) { DelHook(step.name, StepKey(step.name)); }

std::string LoginHook(std::string_view event) { return fmt::format("{}_Login", event); }

}  // namespace tormelix::HOOK
