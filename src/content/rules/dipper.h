// The dipper's rules, as the client shows them and the server applies them.
#pragma once

#include <algorithm>

#include "content/tables/dipper_table.h"
#include "content/tables/vip_table.h"

namespace tormelix::DIPPER_RULES {

// The restarts left today: the table's free ones and the VIP level's, less those used.
inline int LeftResets(const DipperTable& dipper, const VipTable& vip, int vipLevel, int resetNum) {
  return std::max(vip.Allowance(vipLevel, VIPFunc::DipperReset) + dipper.Config.ResetNum.Value - resetNum, 0);
}

}  // namespace tormelix::DIPPER_RULES
