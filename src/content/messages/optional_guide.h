// Server module OPTIONAL_GUIDE: the lessons that the player may follow or leave.
#pragma once

#include <string>

#include "content/messages/replies.h"

namespace tormelix::msg::optional_guide {

// Asks to begin a lesson: refused once the lesson is finished.
struct StartOptionalGuide {
  static constexpr std::string_view kModule = "OPTIONAL_GUIDE", kAction = "GS01StartOptionalGuide";
  std::string eventName;
  TORMELIX_FIELDS(eventName)

  using Reply = Verdict;
};

// The lesson has ended, whether it was done or left.
struct FinishedOptionalGuide {
  static constexpr std::string_view kModule = "OPTIONAL_GUIDE", kAction = "GS01FinishedOptionalGuide";
  std::string eventMainName;
  TORMELIX_FIELDS(eventMainName)

  using Reply = Verdict;
};

}  // namespace tormelix::msg::optional_guide
