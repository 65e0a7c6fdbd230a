// Server module SKILL.
#pragma once

#include <cstdint>

#include "base/fields.h"

namespace tormelix::msg::skill {

// Request that names a skill by id; its reply carries a grade, which is 1 until something sets it.
struct GainStarSkill {
  static constexpr std::string_view kModule = "SKILL", kAction = "GS01GainStarSkill";
  int skillId = 0;
  TORMELIX_FIELDS(skillId)

  struct Reply {
    int starSkillGrade = 1;
    TORMELIX_FIELDS(starSkillGrade)
  };
};

}  // namespace tormelix::msg::skill
