// Server module USER_SKILLPOINT.
#pragma once

#include <cstdint>
#include <string>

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

// Buys the day's next lot of skill points with crystal. The server prices it from its own ladder; `price` is what
// the client showed.
struct BuySkillPoint {
  static constexpr std::string_view kModule = "USER_SKILLPOINT", kAction = "GS01BuySkillPoint";
  int64_t price = 0;
  TORMELIX_FIELDS(price)

  struct Reply {
    bool ok = false;
    std::string msg;
    TORMELIX_FIELDS(ok, msg)
  };
};

}  // namespace tormelix::msg::user_skillpoint
