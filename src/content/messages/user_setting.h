// Server module USER_SETTING: what the player chooses about the profile.
#pragma once

#include "content/messages/replies.h"

namespace tormelix::msg::user_setting {

struct ChangeHead {
  static constexpr std::string_view kModule = "USER_SETTING", kAction = "GS01ChangeHead";
  int headId = 0;
  TORMELIX_FIELDS(headId)

  using Reply = Verdict;
};

}  // namespace tormelix::msg::user_setting
