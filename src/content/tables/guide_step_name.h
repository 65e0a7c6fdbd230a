// A step of the guide's table as code names it. Only the generated `guide_steps.h` makes one, a name for each row and
// for each moment that screens mark ahead of a row, so that code cannot name a step that the table lacks.
#pragma once

#include <string_view>

namespace tormelix {

// The engine that walks an event's chain, by the event's `LevelRequirement`: 0 forced, -1 a lesson, above 0 a level.
enum class GuideEngine { Forced, Optional, Level };

// The screens on which a step's `ButtonPath` may name a card, a skill, a slot or a battle's skill button by its number
// (GuideButton).
inline constexpr std::string_view kGuideCampLayout = "ui_summon_camp", kGuideHeroLayout = "ui_hero_role",
                                  kGuideBattleLayout = "fight_ui_canvas";

struct GUIDE_STEP;
struct UNWAITED_STEP;

class GuideStepName {
 public:
  // The step's row in sheet `EventSpecific`, and the type of the hook that a screen fires for it.
  constexpr std::string_view Name() const { return name_; }

  friend constexpr bool operator==(GuideStepName, GuideStepName) = default;

 private:
  friend struct GUIDE_STEP;
  friend struct UNWAITED_STEP;
  constexpr explicit GuideStepName(std::string_view name) : name_(name) {}

  std::string_view name_;
};

}  // namespace tormelix
