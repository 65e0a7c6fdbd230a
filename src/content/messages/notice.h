// The operators' scrolling notices.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/fields.h"

namespace tormelix::msg::notice {

// The times are the device's local ones, as "2024-06-12 20:00:00" or with "/" in the date.
struct Schedule {
  static constexpr std::string_view kModule = "CYCLE_BULLETINBOARD_WINDOW", kFunction = "test";
  std::string startTime;
  std::string endTime;
  std::optional<double> interval;  // In minutes. Without one above 0 the notice is shown once.
  std::string content;
  TORMELIX_FIELDS(startTime, endTime, interval, content)
};

}  // namespace tormelix::msg::notice
