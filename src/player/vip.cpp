/*
 * Answers questions about VIP levels by passing them to the imported VipTable, and keeps no state
 * of its own. Most functions take the level as an argument, while GetAllowance reads it from the
 * current player. Single columns are read through one helper, so a level without a row gives
 * nullopt there instead of a null access.
 */
#include "player/vip.h"

#include <fmt/format.h>

#include "core/import.h"
#include "player/user.h"
#include "ui/window/msg_box.h"

namespace tormelix::VIP {
namespace {

const VipTable& table() { return GImport<VipTable>(); }

// The column is a pointer to a member of VipRow, which lets one null test serve both RMB and Cost.
std::optional<int> columnOf(int vipLevel, int VipRow::*column) {
  const VipRow* row = GetVipInfo(vipLevel);
  return row ? std::optional(row->*column) : std::nullopt;
}

}  // namespace

std::optional<double> GetAttrByVipLevel(int vipLevel, VIPFunc attr) {
  return table().GetAttrByVipLevel(vipLevel, attr);
}
std::optional<double> GetAttrBaseValue(VIPFunc attr) { return GetAttrByVipLevel(0, attr); }
int GetAllowance(VIPFunc attr) { return table().Allowance(USER::GetPlayer().GetVipLevel(), attr); }

const VipRow* GetVipInfo(int vipLevel) { return table().GetVipInfo(vipLevel); }
std::optional<int> GetVipRMB(int vipLevel) { return columnOf(vipLevel, &VipRow::RMB); }
std::optional<int> GetVipCost(int vipLevel) { return columnOf(vipLevel, &VipRow::Cost); }
std::string GetAttrDesc(int vipLevel) { return table().GetAttrDesc(vipLevel); }
std::string GetVIPImagePath(int vipLevel) { return fmt::format("publish/ui/number/vip_number/{}.png", vipLevel); }

int GetAttrWorkCondition(VIPFunc attr) { return table().GetAttrWorkCondition(attr); }

void CreateDisabledTips(VIPFunc attr) {
  MSG_BOX::CreateTips(fmt::format("此功能VIP{}后激活！", GetAttrWorkCondition(attr)));
}

}  // namespace tormelix::VIP
