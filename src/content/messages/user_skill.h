// Server module USER_SKILL: raising the star skills that the player has.
#pragma once

#include "content/messages/replies.h"

namespace tormelix::msg::user_skill {

// Raises a star skill by one grade for the tech points of its grade. The server prices it from its own table.
struct StarSkillUp {
  static constexpr std::string_view kModule = "USER_SKILL", kAction = "GS01StarSkillUp";
  int skillId = 0;
  int cost = 0;  // What the player saw; not believed.
  TORMELIX_FIELDS(skillId, cost)

  using Reply = Verdict;
};

}  // namespace tormelix::msg::user_skill
