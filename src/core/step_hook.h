// A guide waits for its next step with a hook of the step's name, which the screen fires once the step can be shown.
#pragma once

#include <string>
#include <string_view>

#include "content/tables/guide_steps.h"
#include "core/hook_types.h"

namespace tormelix::HOOK {

// A hook whose type is a guide step's name; a firing passes the key of the wait that it answers.
using GuideStepHook = Hook<std::string_view>;

// The key under which the optional and the level guide wait. The forced guide has keys of its own.
std::string StepKey(std::string_view step);
// The key under which the engine that owns the step waits for it.
std::string OwnerKey(GuideStepName step);

// Whether one of those two waits for the step.
bool IsStepAwaited(GuideStepName step);

// The one way a screen fires a step: with the key of the engine that owns it. True when no guide waited for it.
bool DoStep(GuideStepName step);

// Drops the optional or the level guide's wait for the step.
void DropStep(GuideStepName step);

// The hook that starts a lesson again after a login, which the main scene fires: the event's name and "_Login".
std::string LoginHook(std::string_view event);

}  // namespace tormelix::HOOK
