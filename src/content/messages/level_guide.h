// Server module LEVEL_GUIDE: the lessons that introduce a mode when the player's level opens it.
#pragma once

#include <string>

#include "content/messages/replies.h"

namespace tormelix::msg::level_guide {

// Screens may report a lesson that has long ended.
struct FinishedLevelGuide {
  static constexpr std::string_view kModule = "LEVEL_GUIDE", kAction = "GS01FinishedLevelGuide";
  std::string eventMainName;
  TORMELIX_FIELDS(eventMainName)

  using Reply = Verdict;
};

}  // namespace tormelix::msg::level_guide
