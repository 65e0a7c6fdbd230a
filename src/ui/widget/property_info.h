// One attribute in a row, 360 by 36: its name, its value and how that changes.
#pragma once

#include <optional>
#include <string_view>

#include "ui/ui_base.h"

namespace tormelix::PROPERTY_INFO {

class clsPropBar : public UI_BASE::clsUIBase {
 public:
  clsPropBar() : clsUIBase({.jsonPath = "publish/ui_hero_stats_info.json"}) {}
};

// A change of 0 is hidden. The row is scaled to `frameWidth`.
std::shared_ptr<clsPropBar> CreatePropertyInfo(std::string_view name, double base, double change,
                                               std::optional<double> frameWidth = {}, int precision = 0,
                                               bool isPercent = false);

}  // namespace tormelix::PROPERTY_INFO
