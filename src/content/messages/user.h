// Server module USER: energy and gas for crystal.
#pragma once

#include <cstdint>

#include "base/fields.h"

namespace tormelix::msg::user {

struct BuyGold {
  static constexpr std::string_view kModule = "USER", kAction = "GS01BuyGold";
  TORMELIX_FIELDS()

  struct Reply {
    int multiple = 1;  // What the gas of the price ladder was multiplied by.
    TORMELIX_FIELDS(multiple)
  };
};

struct BuyEnergy {
  static constexpr std::string_view kModule = "USER", kAction = "GS01BuyEnergy";
  TORMELIX_FIELDS()

  struct Reply {
    int addEnergy = 0;
    TORMELIX_FIELDS(addEnergy)
  };
};

}  // namespace tormelix::msg::user
