// The developer's requests: the server reloads its tables, and finishes the new-player guide. Like every GM action,
// they answer `ok` false to an account without the GM right.
#pragma once

#include <string>
#include <vector>

#include "content/messages/replies.h"

namespace tormelix::msg::developer {

struct ReImportAll {
  static constexpr std::string_view kModule = "TEST", kAction = "GS01ReImportAll";
  TORMELIX_FIELDS()

  struct Reply {
    bool ok = false;
    std::vector<std::string> updateList;  // The tables that had changed.
    TORMELIX_FIELDS(ok, updateList)
  };
};

struct IgnoreNewbie {
  static constexpr std::string_view kModule = "NEWBIE", kAction = "GS01IgnoreNewbie";
  TORMELIX_FIELDS()

  using Reply = Verdict;
};

}  // namespace tormelix::msg::developer
