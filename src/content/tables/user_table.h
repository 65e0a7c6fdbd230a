// The player's levels, regeneration settings and price ladders.
#pragma once

#include "content/tables/setting.h"
#include "content/tables/tables.h"

namespace tormelix {

struct LevelRow {
  int64_t Exp = 0;   // Fills the level.
  int Cost = 0;      // The limit of the fleet's summed cost.
  int Capacity = 0;  // How many formation cells are open.
  std::optional<int> EnergyLimit;
  int EnergyAdd = 0;                    // Granted on leaving this level.
  std::optional<std::string> Describe;  // What opens at this level.
  TORMELIX_FIELDS(Exp, Cost, Capacity, EnergyLimit, EnergyAdd, Describe)
};

// How energy and skill points come back: so many a step of so many seconds.
struct UserConfig {
  Setting<int> EnergyUnitTime;
  Setting<int> EnergyAmount;
  Setting<int> NPCSkillUnitTime;
  Setting<int> NPCSkillAmount;
  TORMELIX_FIELDS(EnergyUnitTime, EnergyAmount, NPCSkillUnitTime, NPCSkillAmount)

  bool DecodeFrom(const tormelix::Value& value, Decoder& decoder);
  void Validate() const;
};

// The n-th purchase of a day. Each ladder fills the column of what it sells.
struct PurchaseRow {
  int Cash = 0;
  int Energy = 0;
  int Gold = 0;  // Before the server's multiplier.
  int NPCSkillP = 0;
  TORMELIX_FIELDS(Cash, Energy, Gold, NPCSkillP)
};

struct StarSkillUpRow {
  int SSPoint = 0;  // The tech points that raise a star skill from this grade.
  TORMELIX_FIELDS(SSPoint)
};

struct CapacityOrderRow {
  int Order = 0;  // The formation cell that this unit of capacity opens.
  TORMELIX_FIELDS(Order)
};

// Something that comes back by `amount` every `seconds`.
struct RegenerationRate {
  int seconds = 1;
  int amount = 0;
};

struct UserTable {
  static constexpr std::string_view kPath = "autocode/user";
  static UserTable Load(const TableFile& file);

  Sheet<int, LevelRow> Level;
  UserConfig Config;
  Sheet<int, PurchaseRow> BuyEnergy;
  Sheet<int, PurchaseRow> BuyGold;
  Sheet<int, PurchaseRow> BuyAceChart;
  Sheet<int, PurchaseRow> BuyTianTiTimes;
  Sheet<int, PurchaseRow> BuyNPCSkillP;
  Sheet<int, StarSkillUpRow> StarSkillUp;
  Sheet<int, CapacityOrderRow> CapacityOrder;
  TORMELIX_FIELDS(Level, Config, BuyEnergy, BuyGold, BuyAceChart, BuyTianTiTimes, BuyNPCSkillP, StarSkillUp,
                  CapacityOrder)

  int GetEnergyLimit(int level) const;
  RegenerationRate EnergyRate() const;
  RegenerationRate SkillPointRate() const;
};

}  // namespace tormelix
