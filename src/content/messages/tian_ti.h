// Server module TIAN_TI: the ladder, as far as the rankings and the profile read it.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "content/battle_array.h"
#include "content/save_data.h"
#include "content/tables/battle_table.h"
#include "content/troop_save_data.h"

namespace tormelix::msg::tian_ti {

// What a ranking row shows of a rank's holder.
struct RankEntry {
  std::string Name;
  int Level = 1;
  std::optional<int> HeadId;
  TORMELIX_FIELDS(Name, Level, HeadId)
};

using RankMap = std::map<int, RankEntry>;

struct RequestTopRankInfo {
  static constexpr std::string_view kModule = "TIAN_TI", kAction = "GS01RequestTopRankInfo";
  TORMELIX_FIELDS()

  struct Reply {
    RankMap RankInfoMap;
    TORMELIX_FIELDS(RankInfoMap)
  };
};

struct RequestRankInfo {
  static constexpr std::string_view kModule = "TIAN_TI", kAction = "GS01RequestRankInfo";
  TORMELIX_FIELDS()

  struct Reply {
    bool ok = true;
    RankMap RankInfoMap;
    std::optional<int> SelfRank;  // Absent until the ladder has ranked the player.
    TORMELIX_FIELDS(ok, RankInfoMap, SelfRank)
  };
};

struct UserInfo {
  std::string Name;
  int Level = 1;
  int64_t Combat = 0;
  std::optional<int> HeadId;
  int WinTimes = 0;
  int LoseTimes = 0;
  TORMELIX_FIELDS(Name, Level, Combat, HeadId, WinTimes, LoseTimes)
};

struct RequestRankInfoN {
  static constexpr std::string_view kModule = "TIAN_TI", kAction = "GS01RequestRankInfoN";
  int rank = 0;
  TORMELIX_FIELDS(rank)

  struct Reply {
    bool ok = false;
    std::optional<msg::tian_ti::UserInfo> UserInfo;
    std::optional<tormelix::TroopSaveData> TroopSaveData;
    std::optional<tormelix::BattleId> BattleId;  // A rank that a computer troop holds.
    TORMELIX_FIELDS(ok, UserInfo, TroopSaveData, BattleId)
  };
};

// The player's ladder defence.
struct GetTroop {
  static constexpr std::string_view kModule = "TIAN_TI", kAction = "GS01GetTroop";
  TORMELIX_FIELDS()

  struct Reply {
    std::optional<BattleArray> Troop;
    TORMELIX_FIELDS(Troop)
  };
};

}  // namespace tormelix::msg::tian_ti
