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

// Raises a skill by one grade for a skill point and gas. The server prices it from its own tables; `price` is what
// the client showed.
struct SkillUp {
  static constexpr std::string_view kModule = "ROLE", kAction = "GS01SkillUp";
  int roleTypeId = 0;
  int skillTypeId = 0;
  int64_t price = 0;
  TORMELIX_FIELDS(roleTypeId, skillTypeId, price)

  struct Reply {
    bool ok = false;
    std::string msg;
    TORMELIX_FIELDS(ok, msg)
  };
};

}  // namespace tormelix::msg::role
