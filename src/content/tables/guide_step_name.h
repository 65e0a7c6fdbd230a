// A step of the guide's table as code names it: `guide_steps.h` holds one for each row, so that a step that the table
// lacks does not compile.
#pragma once

#include <string_view>

namespace tormelix {

// The engine that walks an event's chain, by the event's `LevelRequirement`: 0 forced, -1 a lesson, above 0 a level.
enum class GuideEngine { Forced, Optional, Level };

struct GuideStepName {
  // The step's row in sheet `EventSpecific`, and the type of the hook that a screen fires for it.
  std::string_view name;

  friend constexpr bool operator==(GuideStepName, GuideStepName) = default;
};

}  // namespace tormelix
