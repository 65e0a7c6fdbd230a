// What each VIP level allows.
#pragma once

#include "content/tables/hundredths.h"
#include "content/tables/tables.h"

namespace tormelix {

class Decoder;

inline constexpr int VIP_LAYER_NUM = 15;

// A privilege is a count a day, a switch (0 while it is missing), a limit or a multiplier.
enum class VIPFunc {
  SweepVoucher,
  SweepFunc,
  EnergyReload,
  MoneyToGas,
  AceChartReload,
  SkillPointReload,
  TiantiReload,
  TiantiReset,
  TrialTimes,
  DipperReset,
  OneKeyFumo,
  ColonyProduceRate,
  ZodiacReset,
  CreateLM,
  SpecialLottery,
  SkillPointUpperLimit,
  BlackHoleReset,
};
TORMELIX_ENUM_NAMES(VIPFunc, "SweepVoucher", "SweepFunc", "EnergyReload", "MoneyToGas", "AceChartReload",
                    "SkillPointReload", "TiantiReload", "TiantiReset", "TrialTimes", "DipperReset", "OneKeyFumo",
                    "ColonyProduceRate", "ZodiacReset", "CreateLM", "SpecialLottery", "SkillPointUpperLimit",
                    "BlackHoleReset")

struct VipRow {
  int Cost = 0;
  int RMB = 0;               // The total deposit that the level requires.
  std::string SweepVoucher;  // The one privilege that is no number: the reward of the daily VIP task.
  Sheet<VIPFunc, double> privileges;

  bool DecodeFrom(const Value& value, Decoder& decoder);
};

struct VipDescRow {
  std::string VIPdesc;
  TORMELIX_FIELDS(VIPdesc)
};

struct VipTable {
  static constexpr std::string_view kPath = "autocode/vip";
  static VipTable Load(const TableFile& file);

  // By level, with "BaseValue" for level 0 and "WorkCondition" for the level from which each privilege works.
  Sheet<std::string, VipRow> VIP;
  Sheet<int, VipDescRow> VIPdesc;
  TORMELIX_FIELDS(VIP, VIPdesc)

  const VipRow* GetVipInfo(int vipLevel) const;
  std::optional<double> GetAttrByVipLevel(int vipLevel, VIPFunc privilege) const;
  // A multiplier, exactly; 1 at a level that gives none.
  Hundredths GetRateByVipLevel(int vipLevel, VIPFunc privilege) const;
  int GetAttrWorkCondition(VIPFunc privilege) const;
  std::string GetAttrDesc(int vipLevel) const;

  // A count or a switch; 0 at a level without a row.
  int Allowance(int vipLevel, VIPFunc privilege) const;

  int LevelForDeposit(int64_t deposit) const;

  // The multipliers are decimals of at most two places.
  void Validate() const;
};

}  // namespace tormelix
