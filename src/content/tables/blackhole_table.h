// The black hole: its three rifts, the price of a reset, the score of an attempt and the rewards of the ranking.
#pragma once

#include "content/resource.h"
#include "content/tables/battle_table.h"
#include "content/tables/tables.h"

namespace tormelix {

struct BlackHoleRow {
  std::string Name;
  std::string BossName;
  std::string Desc;
  int ChallengeTimes = 0;  // Attempts a day.
  tormelix::BattleId BattleId;
  std::vector<int> Background;  // One a stage.
  TORMELIX_FIELDS(Name, BossName, Desc, ChallengeTimes, BattleId, Background)
};

struct BlackHoleRefreshRow {
  int RefreshCost = 0;  // Spar.
  int RefreshTimes = 0;
  TORMELIX_FIELDS(RefreshCost, RefreshTimes)
};

struct BhScoreRow {
  std::string Equation;  // What BhScore computes, as the designers wrote it.
  TORMELIX_FIELDS(Equation)
};

struct RankRewardRow {
  std::map<ResourceType, int> Resource;
  std::optional<std::map<int, int>> Reward_Item;  // Item type id to count.
  TORMELIX_FIELDS(Resource, Reward_Item)
};

struct BlackHoleTable {
  static constexpr std::string_view kPath = "autocode/blackhole";
  static BlackHoleTable Load(const TableFile& file);

  Sheet<int, BlackHoleRow> BlackHole;  // By rift, which is the race's number.
  Sheet<std::string, BlackHoleRefreshRow> RefreshCost;
  Sheet<std::string, BhScoreRow> BhScore;
  Sheet<int, RankRewardRow> RankReward;  // By rank; a rank between two keys takes the next key.
  TORMELIX_FIELDS(BlackHole, RefreshCost, BhScore, RankReward)

  // The reset's row is there.
  void Validate() const;

  // The reward of a rank, or null below the last key.
  const RankRewardRow* RewardOfRank(int rank) const;
};

// The score of an attempt: floor(harm^0.4 * ((formations * 5 + 15)^0.4 - 1.5)), and never below 0.
int BhScore(int formations, double harm);

}  // namespace tormelix
