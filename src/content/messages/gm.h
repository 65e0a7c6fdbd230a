// The GM actions that the console's commands send. Each answers `ok` false to an account without the GM right, and
// to what the tables do not know.
#pragma once

#include <string>

#include "content/messages/replies.h"

namespace tormelix::msg::gm {

struct AddItem {
  static constexpr std::string_view kModule = "ITEM", kAction = "GS90Add";
  int itemTypeId = 0;
  int count = 0;
  TORMELIX_FIELDS(itemTypeId, count)

  using Reply = Verdict;
};

struct AddRoleInfo {
  static constexpr std::string_view kModule = "ROLE", kAction = "GS90AddRoleInfo";
  int roleId = 0;
  TORMELIX_FIELDS(roleId)

  using Reply = Verdict;
};

// A resource by its number (1 gas, 2 spar, ...), as the player's resource map keys it.
struct AddPropValue {
  static constexpr std::string_view kModule = "USER", kAction = "GS90AddPropValue";
  std::string name;
  int64_t amount = 0;
  TORMELIX_FIELDS(name, amount)

  using Reply = Verdict;
};

// Runs nothing: the server has no language to run.
struct DoString {
  static constexpr std::string_view kModule = "WIZARD", kAction = "GS90DoString";
  std::string code;
  TORMELIX_FIELDS(code)

  struct Reply {
    bool ok = false;
    std::string Result;
    std::string Msg;
    TORMELIX_FIELDS(ok, Result, Msg)
  };
};

}  // namespace tormelix::msg::gm
