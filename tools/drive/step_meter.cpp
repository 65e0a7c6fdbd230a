#include "drive/step_meter.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/runtime.h"
#include "drive/target.h"
#include "engine/director.h"
#include "ui/scene.h"

namespace tormelix::drive {

void StepMeter::Record(double processorSeconds) {
  // A step is judged by what the player was looking at while it ran.
  if (!loading_ && processorSeconds > worstSeconds_) {
    worstSeconds_ = processorSeconds;
    worstPlace_ = fmt::to_string(fmt::join(layouts_, ", "));
  }
  layouts_ = ShownLayouts(GetDirector());
  // The splash comes before the first of the game's scenes.
  loading_ = !SCENE::GetRunningScene() || std::ranges::count(layouts_, "ui_common_loading") > 0;
}

double StepMeter::WorstVsBudget() const { return worstSeconds_ / engine::kStepSeconds; }

}  // namespace tormelix::drive
