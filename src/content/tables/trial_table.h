// The legion trial: five zones, each with six difficulties on a sheet of its own.
#pragma once

#include "content/tables/battle_table.h"
#include "content/tables/tables.h"

namespace tormelix {

struct TrialZoneRow {
  std::string Name;
  std::string Description;
  std::vector<int> RewardItems;  // Item type ids, shown while the zone is closed.
  int LevelOpen = 1;
  int TimesLimit = 0;  // Wins a day.
  int EnergyRequirement = 0;
  std::string SheetName;
  TORMELIX_FIELDS(Name, Description, RewardItems, LevelOpen, TimesLimit, EnergyRequirement, SheetName)
};

struct TrialDifficultyRow {
  int LevelOpen = 1;
  std::vector<BattleId> BattleID;  // The first one is fought.
  std::vector<int> Background;     // One a stage.
  std::string Reward;
  std::string Desc;
  TORMELIX_FIELDS(LevelOpen, BattleID, Background, Reward, Desc)
};

using TrialDifficulties = Sheet<int, TrialDifficultyRow>;

struct TrialTable {
  static constexpr std::string_view kPath = "autocode/trial";
  static TrialTable Load(const TableFile& file);

  Sheet<int, TrialZoneRow> Zone;
  TrialDifficulties Matrix;
  TrialDifficulties Star;
  TrialDifficulties Ruradu;
  TrialDifficulties Vira;
  TrialDifficulties Roraved;
  TORMELIX_FIELDS(Zone, Matrix, Star, Ruradu, Vira, Roraved)

  // Each zone names a sheet that exists, and each difficulty a battle.
  void Validate() const;

  // The sheet that the zone names. Throws for a zone without a row.
  const TrialDifficulties& DifficultiesOf(int zoneId) const;
  const TrialDifficultyRow& Difficulty(int zoneId, int difficulty) const {
    return DifficultiesOf(zoneId).At(difficulty);
  }
  // Null for an unknown pair.
  const TrialDifficultyRow* FindDifficulty(int zoneId, int difficulty) const;
};

}  // namespace tormelix
