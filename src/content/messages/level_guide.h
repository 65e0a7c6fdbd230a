// Server module LEVEL_GUIDE: the lessons that introduce a mode when the player's level opens it.
#pragma once

#include <string>

#include "content/messages/replies.h"

namespace tormelix::msg::level_guide {

// Asks to begin the guide of a mode that the player's level has opened, and not yet finished.
struct StartLevelGuide {
  static constexpr std::string_view kModule = "LEVEL_GUIDE", kAction = "GS01StartLevelGuide";
  std::string eventName;
  TORMELIX_FIELDS(eventName)

  using Reply = Verdict;
};

// Screens may report a lesson that has long ended.
struct FinishedLevelGuide {
  static constexpr std::string_view kModule = "LEVEL_GUIDE", kAction = "GS01FinishedLevelGuide";
  std::string eventMainName;
  TORMELIX_FIELDS(eventMainName)

  using Reply = Verdict;
};

}  // namespace tormelix::msg::level_guide
