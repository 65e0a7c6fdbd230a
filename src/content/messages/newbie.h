// Server module NEWBIE: the forced guide of a new player.
#pragma once

#include <string>

#include "content/messages/replies.h"

namespace tormelix::msg::newbie {

// One of its events is done.
struct FinishedSpecificEvent {
  static constexpr std::string_view kModule = "NEWBIE", kAction = "GS01FinishedSpecificEvent";
  std::string eventName;
  TORMELIX_FIELDS(eventName)

  using Reply = Verdict;
};

}  // namespace tormelix::msg::newbie
