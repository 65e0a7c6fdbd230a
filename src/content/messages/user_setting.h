// Server module USER_SETTING: what the player chooses about the profile.
#pragma once

#include <string>

#include "content/messages/replies.h"

namespace tormelix::msg::user_setting {

struct ChangeHead {
  static constexpr std::string_view kModule = "USER_SETTING", kAction = "GS01ChangeHead";
  int headId = 0;
  TORMELIX_FIELDS(headId)

  using Reply = Verdict;
};

// A name that passes the rules and that nobody holds.
struct RandomName {
  static constexpr std::string_view kModule = "USER_SETTING", kAction = "GS01RandomName";
  TORMELIX_FIELDS()

  struct Reply {
    bool ok = false;
    std::string randomName;
    TORMELIX_FIELDS(ok, randomName)
  };
};

struct RequestChangeUserName {
  static constexpr std::string_view kModule = "USER_SETTING", kAction = "GS01RequestChangeUserName";
  std::string newName;
  TORMELIX_FIELDS(newName)

  struct Reply {
    bool ok = false;
    std::string err;
    TORMELIX_FIELDS(ok, err)
  };
};

}  // namespace tormelix::msg::user_setting
