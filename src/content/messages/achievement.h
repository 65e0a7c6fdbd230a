// Server module ACHIEVEMENT.
#pragma once

#include "content/save_data.h"

namespace tormelix::msg::achievement {

// The player's heroes before a grant, by role type id: what tells a new hero among the prizes.
using RoleMap = std::map<int, bool>;

struct ReceiveReward {
  static constexpr std::string_view kModule = "ACHIEVEMENT", kAction = "GS01AchievementReceiveReward";
  int achievementId = 0;
  TORMELIX_FIELDS(achievementId)

  struct Reply {
    bool ok = false;
    std::optional<RoleMap> currentRoleMap;
    TORMELIX_FIELDS(ok, currentRoleMap)
  };
};

}  // namespace tormelix::msg::achievement
