// The configuration table: the display's and the battlefield's settings, a value a row.
#pragma once

#include "content/tables/tables.h"

namespace tormelix {

template <class T>
struct ConfigRow {
  T Value{};
  TORMELIX_FIELDS(Value)
};

struct ResolutionConfig {
  ConfigRow<int> DesignWidth, DesignHeight;      // In design units.
  ConfigRow<int> SimulateWidth, SimulateHeight;  // The desktop window, in pixels.
  ConfigRow<int> FPS;
  ConfigRow<bool> EnableStats;
  TORMELIX_FIELDS(DesignWidth, DesignHeight, SimulateWidth, SimulateHeight, FPS, EnableStats)

  void Validate() const;
};

// Lengths are in battle grid units, times in seconds.
struct FightConfig {
  ConfigRow<double> airforceBackColumns;   // How far the air floor stands behind the ground floor.
  ConfigRow<double> airforceLogicHeight;   // The height of the air floor.
  ConfigRow<double> airforceScreenHeight;  // The same, as a fraction of the visible height.
  ConfigRow<double> backGrid;              // From the centre line to a team's front line.
  ConfigRow<double> battleEndDelay;        // From the last fight to the battle's exit.
  ConfigRow<double> battleEnterDelay;
  ConfigRow<double> columnRandom;
  ConfigRow<double> fightEnterGrid;      // How far a team runs in.
  ConfigRow<double> fightLeaveGrid;      // How far the winners run out.
  ConfigRow<double> fightLeaveTime{3};   // From their leaving to the next fight.
  ConfigRow<double> lastColumnPosition;  // As a fraction of half the visible width.
  ConfigRow<double> rowRandom;
  TORMELIX_FIELDS(airforceBackColumns, airforceLogicHeight, airforceScreenHeight, backGrid, battleEndDelay,
                  battleEnterDelay, columnRandom, fightEnterGrid, fightLeaveGrid, fightLeaveTime, lastColumnPosition,
                  rowRandom)
};

struct ConfigTable {
  static constexpr std::string_view kPath = "autocode/config";
  static ConfigTable Load(const TableFile& file);

  ResolutionConfig Resolution;
  FightConfig Fight;
  TORMELIX_FIELDS(Resolution, Fight)
};

}  // namespace tormelix
