// Server module ONLINE: the rewards for time spent online.
#pragma once

#include <cstdint>

#include "base/fields.h"

namespace tormelix::msg::online {

struct RequestReward {
  static constexpr std::string_view kModule = "ONLINE", kAction = "GS01RequestReward";
  TORMELIX_FIELDS()

  struct Reply {
    std::optional<int> RewardId;  // The next position in the chain.
    TORMELIX_FIELDS(RewardId)
  };
};

}  // namespace tormelix::msg::online
