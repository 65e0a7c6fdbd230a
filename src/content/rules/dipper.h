// The dipper's rules, as the client shows them and the server applies them.
#pragma once

#include <algorithm>

#include "content/tables/vip_table.h"

namespace tormelix::DIPPER_RULES {

inline constexpr int kOpenLevel = 30;
inline constexpr int kResetNumLimit = 1;  // Free restarts a day.

// The restarts left today: the free one and the VIP level's, less those used.
inline int LeftResets(const VipTable& vip, int vipLevel, int resetNum) {
  return std::max(vip.Allowance(vipLevel, VIPFunc::DipperReset) + kResetNumLimit - resetNum, 0);
}

}  // namespace tormelix::DIPPER_RULES
