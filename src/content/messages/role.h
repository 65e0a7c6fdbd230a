// Server module ROLE: getting heroes and growing them.
#pragma once

#include "content/messages/replies.h"
#include "content/save_data.h"

namespace tormelix::msg::role {

struct Summon {
  static constexpr std::string_view kModule = "ROLE", kAction = "GS01Summon";
  int roleTypeId = 0;
  TORMELIX_FIELDS(roleTypeId)

  using Reply = Done;
};

struct Expup {
  static constexpr std::string_view kModule = "ROLE", kAction = "GS01Expup";
  int roleTypeId = 0;
  ItemCounts items;
  TORMELIX_FIELDS(roleTypeId, items)

  using Reply = Done;
};

struct Starup {
  static constexpr std::string_view kModule = "ROLE", kAction = "GS01Starup";
  int roleTypeId = 0;
  TORMELIX_FIELDS(roleTypeId)

  using Reply = Done;
};

struct Qualityup {
  static constexpr std::string_view kModule = "ROLE", kAction = "GS01Qualityup";
  int roleTypeId = 0;
  TORMELIX_FIELDS(roleTypeId)

  using Reply = Done;
};

}  // namespace tormelix::msg::role
