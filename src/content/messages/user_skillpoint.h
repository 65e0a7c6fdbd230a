// Server module USER_SKILLPOINT.
#pragma once

#include <cstdint>

#include "base/fields.h"

namespace tormelix::msg::user_skillpoint {

// Collects the skill points that have come back.
struct SkillPointAdd {
  static constexpr std::string_view kModule = "USER_SKILLPOINT", kAction = "GS01SkillPointAdd";
  int64_t points = 0;
  int64_t time = 0;  // When the last of their steps ended.
  TORMELIX_FIELDS(points, time)

  struct Reply {
    bool changed = false;
    TORMELIX_FIELDS(changed)
  };
};

}  // namespace tormelix::msg::user_skillpoint
