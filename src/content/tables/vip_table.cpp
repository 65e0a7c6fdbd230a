/*
 * Reads VIP rows, in which a column without a field of its own is a privilege, and answers what a
 * level allows. GetVipInfo turns a level into the sheet's text key; GetAttrByVipLevel builds on
 * it, and the rate and allowance getters build on that.
 */
#include "content/tables/vip_table.h"

#include "base/codec.h"

namespace tormelix {

bool VipRow::DecodeFrom(const Value& value, Decoder& decoder) {
  if (!value.IsMap()) return decoder.Expected(value, "a record");
  for (const auto& [column, cell] : value.AsMap()) {
    VIPFunc privilege{};
    if (column == "Cost") {
      codec::DecodeEntry(column, cell, Cost, decoder);
    } else if (column == "RMB") {
      codec::DecodeEntry(column, cell, RMB, decoder);
    } else if (column == "SweepVoucher" && cell.IsString()) {
      // This branch must come before the general one, because SweepVoucher is also a VIPFunc name.
      // A cell that is no text falls through to the privileges.
      SweepVoucher = cell.AsString();
    } else if (codec::DecodeKey(column, privilege, decoder)) {
      codec::DecodeEntry(column, cell, privileges[privilege], decoder);
    }
  }
  return true;
}

VipTable VipTable::Load(const TableFile& file) { return DecodeAs<VipTable>(file.root, file.name); }

const VipRow* VipTable::GetVipInfo(int vipLevel) const {
  return VIP.Find(vipLevel == 0 ? "BaseValue" : std::to_string(vipLevel));
}

std::optional<double> VipTable::GetAttrByVipLevel(int vipLevel, VIPFunc privilege) const {
  const VipRow* row = GetVipInfo(vipLevel);
  const double* value = row ? row->privileges.Find(privilege) : nullptr;
  return value ? std::optional(*value) : std::nullopt;
}

Hundredths VipTable::GetRateByVipLevel(int vipLevel, VIPFunc privilege) const {
  const std::optional<double> rate = GetAttrByVipLevel(vipLevel, privilege);
  if (!rate) return {};
  // A rate of 1.25 passes and 1.255 does not. Validate checks ColonyProduceRate alone, so a bad
  // rate of another privilege shows up only here.
  const std::optional<Hundredths> exact = Hundredths::FromDecimal(*rate);
  Assert(exact.has_value(), "a VIP rate is a decimal of at most two places");
  return *exact;
}

int VipTable::GetAttrWorkCondition(VIPFunc privilege) const {
  // Unlike Allowance, this needs both the row and the privilege to exist, as At throws for a
  // missing key.
  return static_cast<int>(VIP.At("WorkCondition").privileges.At(privilege));
}

std::string VipTable::GetAttrDesc(int vipLevel) const {
  const VipDescRow* row = VIPdesc.Find(vipLevel);
  return row ? row->VIPdesc : "";
}

int VipTable::Allowance(int vipLevel, VIPFunc privilege) const {
  // The cast drops any fraction, and a row that lacks the privilege gives 0 too.
  return static_cast<int>(GetAttrByVipLevel(vipLevel, privilege).value_or(0));
}

int VipTable::LevelForDeposit(int64_t deposit) const {
  // Climbs while the next level exists and its total is reached: with totals of 60 and 300 for
  // levels 1 and 2, a deposit of 299 gives 1 and 300 gives 2. A gap in the levels ends the climb.
  int level = 0;
  while (GetVipInfo(level + 1) && GetVipInfo(level + 1)->RMB <= deposit) ++level;
  return level;
}

void VipTable::Validate() const {
  for (const auto& [level, row] : VIP) {
    const double* rate = row.privileges.Find(VIPFunc::ColonyProduceRate);
    Assert(!rate || Hundredths::FromDecimal(*rate).has_value(),
           "the colony's VIP rate of level " + level + " is not a decimal of at most two places");
  }
}

}  // namespace tormelix
