// What a VIP level allows. A level without a row has no privilege.
#pragma once

#include "content/tables/vip_table.h"

namespace tormelix::VIP {

using tormelix::VIP_LAYER_NUM;
using tormelix::VIPFunc;

std::optional<double> GetAttrByVipLevel(int vipLevel, VIPFunc attr);
std::optional<double> GetAttrBaseValue(VIPFunc attr);
// A count or a switch at the player's own level; 0 when the privilege is missing.
int GetAllowance(VIPFunc attr);

const VipRow* GetVipInfo(int vipLevel);
std::optional<int> GetVipRMB(int vipLevel);
std::optional<int> GetVipCost(int vipLevel);
std::string GetAttrDesc(int vipLevel);
std::string GetVIPImagePath(int vipLevel);

// The lowest level at which the privilege works, and the tip that names it.
int GetAttrWorkCondition(VIPFunc attr);
void CreateDisabledTips(VIPFunc attr);

}  // namespace tormelix::VIP
