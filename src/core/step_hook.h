// A guide waits for its next step with a hook of the step's name, which the screen fires once the step can be shown.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "content/tables/guide_steps.h"
#include "content/tables/newbie_guide_table.h"
#include "core/guide_events.h"
#include "core/hook_types.h"

namespace tormelix::HOOK {

// The key under which an engine waits for a step: "Uniq", the step's name and "Key" for the forced guide, "uniq" and
// the same for the other two.
std::string WaitKey(GuideEngine engine, std::string_view step);

// The one way a screen fires a step. True when no guide waited for it.
bool DoStep(GuideStepName step);

// Whether the optional or the level guide waits for the step; and drops that wait.
bool IsStepAwaited(GuideStepName step);
void DropStep(GuideStepName step);

// What runs when the step is fired, under a key, as for any hook.
void AddStepHook(GuideStepName step, std::string_view uniqKey, std::function<void()> func);
void AddOnceStepHook(GuideStepName step, std::string_view uniqKey, std::function<void()> func);
void DelStepHook(GuideStepName step, std::string_view uniqKey);
bool HasStepHook(GuideStepName step, std::string_view uniqKey);
// The same on a row of the loaded table, as the engines wait on the rows that their chains lead to: a test's table may
// have rows besides those that code names.
void AddOnceStepHook(GuideStepRow step, std::string_view uniqKey, std::function<void()> func);
bool DoStep(GuideStepRow step);
void DropStep(GuideStepRow step);
void DelStepHook(GuideStepRow step, std::string_view uniqKey);
bool HasStepHook(GuideStepRow step, std::string_view uniqKey);

// The hook of a guide event by its name, as the table and the server give it; none for a name that is no event.
std::optional<Hook<>> EventHook(std::string_view event);
// The hook that starts a lesson again after a login; none for a name that is no lesson.
std::optional<Hook<>> LoginHook(std::string_view lesson);

}  // namespace tormelix::HOOK
