#include "core/step_hook.h"

#include <fmt/core.h>

#include "core/hook.h"

namespace tormelix::HOOK {

std::string StepKey(std::string_view step) { return fmt::format("uniq{}Key", step); }

bool IsStepAwaited(std::string_view step) { return HasHook(step, StepKey(step)); }

void DoKeyedStep(std::string_view step) { DoHook(GuideStepHook{step}, StepKey(step)); }

}  // namespace tormelix::HOOK
