// Server module CDKEY: gift codes.
#pragma once

#include "content/resource.h"

namespace tormelix::msg::cdkey {

// The three channel values are the platform's; this server ignores them.
struct CheckCDKey {
  static constexpr std::string_view kModule = "CDKEY", kAction = "GS01CheckCDKey";
  std::string code;
  int uaid = 0;
  int uwid = 0;
  int productId = 0;
  TORMELIX_FIELDS(code, uaid, uwid, productId)

  struct Reply {
    bool ok = false;
    std::optional<std::string> msg;
    std::optional<std::string> title;
    std::optional<TypedRewardMap> rewardMap;
    TORMELIX_FIELDS(ok, msg, title, rewardMap)
  };
};

}  // namespace tormelix::msg::cdkey
