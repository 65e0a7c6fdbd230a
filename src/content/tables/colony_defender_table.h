// The colony's table: the planets around the base, where they stand and what they yield, the NPC garrisons that hold
// them, and the server's rules of invasion.
#pragma once

#include <array>

#include "content/formula/formula.h"
#include "content/tables/battle_table.h"
#include "content/tables/hundredths.h"
#include "content/tables/setting.h"
#include "content/tables/tables.h"

namespace tormelix {

// The settings of the mode. The client reads `CountTime` and the main planet's three; the rest are rules of the
// server, or carried as the view's constants are.
struct ColonyConfig {
  Setting<int> ControlDirect;                             // +1 or -1, on drags.
  Setting<int> CountTime;                                 // Seconds of a tick of production.
  Setting<int> InfoSize;                                  // How many rows of each kind of news the colony keeps.
  Setting<std::vector<int>> InvadeTime;                   // The hours of the day at which invasions come, in order.
  Setting<std::string> MainIconName;                      // The player's own planet: its picture,
  std::optional<Setting<std::array<double, 2>>> MainPos;  // its place, where not the view's own,
  Setting<double> MainScale;                              // and its scale.
  Setting<double> PerspD, PerspPhi, PerspR, PerspTheta;
  Setting<Hundredths> PillageRate;  // The share of the unclaimed gas that an invasion takes.
  TORMELIX_FIELDS(ControlDirect, CountTime, InfoSize, InvadeTime, MainIconName, MainPos, MainScale, PerspD, PerspPhi,
                  PerspR, PerspTheta, PillageRate)

  bool DecodeFrom(const tormelix::Value& value, Decoder& decoder);
  void Validate() const;
};

// The chance that an invasion takes one more planet, from what it and the day have taken so far.
inline constexpr std::string_view kColonyRateLocals[] = {"amt", "allAmt", "loseLimit", "dayAmt", "dayLoseLimit"};
inline constexpr FormulaSignature kColonyRateSignature{kColonyRateLocals};
using ColonyRateFormula = FormulaColumn<kColonyRateSignature>;

struct ColonyInvadeRateRow {
  ColonyRateFormula InvadeRate;
  TORMELIX_FIELDS(InvadeRate)
};

// By the player's level: who may invade it, how much it may lose.
struct ColonyLevelRow {
  int UserLevelMin = 1;
  int UserLevelMax = 1;
  int LoseLimit = 0;     // Planets in one invasion.
  int DayLoseLimit = 0;  // Planets in a day.
  int64_t PillageLimit = 0;
  TORMELIX_FIELDS(UserLevelMin, UserLevelMax, LoseLimit, DayLoseLimit, PillageLimit)
};

struct ColonyNpcRow {
  std::string Name;
  int Level = 1;
  std::optional<int> HeadId;
  tormelix::BattleId BattleId;
  std::string Reward;  // Shown before an attack.
  TORMELIX_FIELDS(Name, Level, HeadId, BattleId, Reward)
};

struct ColonyPlanetRow {
  std::string IconName;  // A frame of the colony's sprite sheet, without ".png".
  std::optional<double> Scale;
  int Grade = 1;       // The player's level that explores it.
  int GoldIncome = 0;  // Gas an hour.
  std::map<int, int> FightBg;
  TORMELIX_FIELDS(IconName, Scale, Grade, GoldIncome, FightBg)
};

struct ColonyPlanetGridRow {
  int GridId = 0;  // Column x 100 + row.
  TORMELIX_FIELDS(GridId)
};

struct ColonyDefenderTable {
  static constexpr std::string_view kPath = "autocode/colony_defender";
  static ColonyDefenderTable Load(const TableFile& file);

  ColonyConfig Config;
  Sheet<std::string, ColonyInvadeRateRow> InvadeRate;
  Sheet<int, ColonyLevelRow> LevelData;
  Sheet<int, ColonyNpcRow> NPC;
  Sheet<int, ColonyPlanetRow> Planet;
  Sheet<int, ColonyPlanetGridRow> PlanetGrid;
  TORMELIX_FIELDS(Config, InvadeRate, LevelData, NPC, Planet, PlanetGrid)

  // Every planet has a cell of its own, the invade rates are there, and each level has its row.
  void Validate() const;

  // A `Config` row as the file gives it, for what names a setting as data; none for a key without a row.
  std::optional<tormelix::Value> GetConfigValue(std::string_view key) const { return SettingByName(Config, key); }
  // The level's row; the last one for a level beyond the sheet.
  const ColonyLevelRow& LevelRowOf(int level) const;
  // The planet's NPC garrison: the NPC row of the same key.
  const ColonyNpcRow* GarrisonOf(int planetId) const { return NPC.Find(planetId); }
};

}  // namespace tormelix
