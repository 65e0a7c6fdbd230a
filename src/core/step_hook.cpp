/*
 * Files the hooks of guide steps in the common registry under the step's name, so that the code
 * firing a step and the code waiting for it share no more than that name. A step given by name and
 * one given by table row therefore reach the same hooks when their names are equal. The lookups of
 * events and lessons search fixed tables instead and leave the registry alone.
 */
#include "core/step_hook.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/hook.h"

namespace tormelix::HOOK {

// The registry under a step's name.
struct StepRegistry {
  static void Add(std::string_view step, std::string_view uniqKey, bool once, std::function<void()> func) {
    Registry::Register(step, uniqKey, once, Erase<>(std::move(func)));
  }
  static bool Fire(std::string_view step) { return Registry::Fire(step, {}); }
  static void Delete(std::string_view step, std::string_view uniqKey) { Registry::Delete(step, uniqKey); }
  static bool Has(std::string_view step, std::string_view uniqKey) { return Registry::Has(step, uniqKey); }
};

std::string WaitKey(GuideEngine engine, std::string_view step) {
  // A step named Open gives UniqOpenKey for the forced guide and uniqOpenKey for the others. The
  // keys differ only in the case of the first letter, which lets both waits stand side by side on
  // one step.
  return fmt::format("{}{}Key", engine == GuideEngine::Forced ? "Uniq" : "uniq", step);
}

bool DoStep(GuideStepName step) { return StepRegistry::Fire(step.Name()); }

// Any engine but Forced gives the same key, so Optional stands for the level guide too. A forced
// guide's wait does not count here.
bool IsStepAwaited(GuideStepName step) { return HasStepHook(step, WaitKey(GuideEngine::Optional, step.Name())); }

// Leaves a forced guide's wait in place, since that is filed under the other key.
void DropStep(GuideStepName step) { DelStepHook(step, WaitKey(GuideEngine::Optional, step.Name())); }

void AddStepHook(GuideStepName step, std::string_view uniqKey, std::function<void()> func) {
  StepRegistry::Add(step.Name(), uniqKey, false, std::move(func));
}

void AddOnceStepHook(GuideStepName step, std::string_view uniqKey, std::function<void()> func) {
  StepRegistry::Add(step.Name(), uniqKey, true, std::move(func));
}

void DelStepHook(GuideStepName step, std::string_view uniqKey) { StepRegistry::Delete(step.Name(), uniqKey); }

bool HasStepHook(GuideStepName step, std::string_view uniqKey) { return StepRegistry::Has(step.Name(), uniqKey); }

void AddOnceStepHook(GuideStepRow step, std::string_view uniqKey, std::function<void()> func) {
  StepRegistry::Add(step.Name(), uniqKey, true, std::move(func));
}

bool DoStep(GuideStepRow step) { return StepRegistry::Fire(step.Name()); }

void DropStep(GuideStepRow step) { DelStepHook(step, WaitKey(GuideEngine::Optional, step.Name())); }

void DelStepHook(GuideStepRow step, std::string_view uniqKey) { StepRegistry::Delete(step.Name(), uniqKey); }

bool HasStepHook(GuideStepRow step, std::string_view uniqKey) { return StepRegistry::Has(step.Name(), uniqKey); }

std::optional<Hook<>> EventHook(std::string_view event) {
  const auto found = std::ranges::find(kGuideEvents, event, &Hook<>::name);
  if (found == std::end(kGuideEvents)) return std::nullopt;
  return *found;
}

std::optional<Hook<>> LoginHook(std::string_view lesson) {
  const auto found = std::ranges::find(kLessonLogins, lesson, [](const LessonLogin& row) { return row.lesson.name; });
  if (found == std::end(kLessonLogins)) return std::nullopt;
  return found->login;
}

}  // namespace tormelix::HOOK
