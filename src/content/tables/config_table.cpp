/*
 * Decodes the two groups of settings and holds the checks on their values. `Load` names both
 * groups as required, and each group names the rows that it cannot do without.
 */
#include "content/tables/config_table.h"

#include "base/codec.h"
#include "content/tables/row_decoding.h"

namespace tormelix {

bool ResolutionConfig::DecodeFrom(const Value& value, Decoder& decoder) {
  return DecodeRow(value, decoder, *this,
                   {"DesignWidth", "DesignHeight", "SimulateWidth", "SimulateHeight", "FPS", "EnableStats"});
}

void ResolutionConfig::Validate() const {
  for (const auto& row : {DesignWidth, DesignHeight, SimulateWidth, SimulateHeight}) {
    // 0 fails as a negative size does.
    Assert(row.Value > 0, "every size must be above 0");
  }
  // An exact match: 59 and 61 both fail.
  Assert(FPS.Value == 60, "FPS must be 60, the fixed rate of the logic");
}

// `fightLeaveTime` is left out of the list, so a sheet without it keeps the default of 3.
bool FightConfig::DecodeFrom(const Value& value, Decoder& decoder) {
  return DecodeRow(
      value, decoder, *this,
      {"airforceBackColumns", "airforceLogicHeight", "airforceScreenHeight", "backGrid", "battleEndDelay",
       "battleEnterDelay", "columnRandom", "fightEnterGrid", "fightLeaveGrid", "lastColumnPosition", "rowRandom"});
}

void FightConfig::Validate() const {
  // A unit's floor is its height divided by this.
  Assert(airforceLogicHeight.Value > 0, "airforceLogicHeight must be above 0");
}

ConfigTable ConfigTable::Load(const TableFile& file) {
  return DecodeRowAs<ConfigTable>(file.root, file.name, {"Resolution", "Fight"});
}

}  // namespace tormelix
