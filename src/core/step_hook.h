// A guide waits for its next step with a hook of the step's name, which the screen fires once the step can be shown.
#pragma once

#include <string>
#include <string_view>

#include "core/hook_types.h"

namespace tormelix::HOOK {

// A hook whose type is a guide step's name; a firing passes the key of the wait that it answers.
using GuideStepHook = Hook<std::string_view>;

// The key under which the optional and the level guide wait. The forced guide has keys of its own.
std::string StepKey(std::string_view step);

// Whether one of those two waits for the step.
bool IsStepAwaited(std::string_view step);

// Fires the step with its key as the argument.
void DoKeyedStep(std::string_view step);

}  // namespace tormelix::HOOK
