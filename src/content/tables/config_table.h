// The configuration table: the display's and the battlefield's settings, a value a row. Every setting must have its
// row, save the one that says otherwise.
#pragma once

#include "content/tables/setting.h"
#include "content/tables/tables.h"

namespace tormelix {

struct ResolutionConfig {
  Setting<int> DesignWidth, DesignHeight;      // In design units.
  Setting<int> SimulateWidth, SimulateHeight;  // The desktop window, in pixels.
  Setting<int> FPS;
  Setting<bool> EnableStats;
  TORMELIX_FIELDS(DesignWidth, DesignHeight, SimulateWidth, SimulateHeight, FPS, EnableStats)

  bool DecodeFrom(const tormelix::Value& value, Decoder& decoder);
  void Validate() const;
};

// Lengths are in battle grid units, times in seconds.
struct FightConfig {
  Setting<double> airforceBackColumns;   // How far the air floor stands behind the ground floor.
  Setting<double> airforceLogicHeight;   // The height of the air floor.
  Setting<double> airforceScreenHeight;  // The same, as a fraction of the visible height.
  Setting<double> backGrid;              // From the centre line to a team's front line.
  Setting<double> battleEndDelay;        // From the last fight to the battle's exit.
  Setting<double> battleEnterDelay;
  Setting<double> columnRandom;
  Setting<double> fightEnterGrid;      // How far a team runs in.
  Setting<double> fightLeaveGrid;      // How far the winners run out.
  Setting<double> fightLeaveTime{3};   // From their leaving to the next fight; 3 where the sheet lacks it.
  Setting<double> lastColumnPosition;  // As a fraction of half the visible width.
  Setting<double> rowRandom;
  TORMELIX_FIELDS(airforceBackColumns, airforceLogicHeight, airforceScreenHeight, backGrid, battleEndDelay,
                  battleEnterDelay, columnRandom, fightEnterGrid, fightLeaveGrid, fightLeaveTime, lastColumnPosition,
                  rowRandom)

  bool DecodeFrom(const tormelix::Value& value, Decoder& decoder);
  void Validate() const;
};

struct ConfigTable {
  static constexpr std::string_view kPath = "autocode/config";
  static ConfigTable Load(const TableFile& file);

  ResolutionConfig Resolution;
  FightConfig Fight;
  TORMELIX_FIELDS(Resolution, Fight)
};

}  // namespace tormelix
