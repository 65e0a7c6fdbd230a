// Server module TIAN_TI: the ladder. The rankings and the profile read it too.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/battle_array.h"
#include "content/messages/number_or_text.h"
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
    int resetTimes = 0;           // Challenges bought today.
    int countdown = 0;            // Seconds before the next challenge.
    int fightTimes = 0;           // Challenges used today.
    TORMELIX_FIELDS(ok, RankInfoMap, SelfRank, resetTimes, countdown, fightTimes)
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

struct SetTroop {
  static constexpr std::string_view kModule = "TIAN_TI", kAction = "GS01SetTroop";
  BattleArray battleArray;
  std::map<int, std::pair<int, int>> starSkillMap;
  TORMELIX_FIELDS(battleArray, starSkillMap)

  struct Reply {
    bool ok = false;
    TORMELIX_FIELDS(ok)
  };
};

struct RequestFightWithRankN {
  static constexpr std::string_view kModule = "TIAN_TI", kAction = "GS01RequestFightWithRankN";
  int rank = 0;
  BattleArray battleArray;
  std::map<int, std::pair<int, int>> starSkillMap;
  TORMELIX_FIELDS(rank, battleArray, starSkillMap)

  struct Reply {
    bool ok = false;
    std::optional<std::string> msg;
    std::optional<tormelix::TroopSaveData> TroopSaveData;
    std::optional<tormelix::BattleId> BattleId;
    int64_t BattleDId = 0;  // This duel.
    TORMELIX_FIELDS(ok, msg, TroopSaveData, BattleId, BattleDId)
  };
};

struct SendFightResult {
  static constexpr std::string_view kModule = "TIAN_TI", kAction = "GS01SendFightResult";
  int64_t battleDId = 0;
  bool win = false;
  TORMELIX_FIELDS(battleDId, win)

  struct Reply {
    bool Win = false;
    int SelfRank = 0;
    int OldRank = 0;
    RankMap RankInfoMap;
    int resetTimes = 0;
    int countdown = 0;
    int fightTimes = 0;
    TORMELIX_FIELDS(Win, SelfRank, OldRank, RankInfoMap, resetTimes, countdown, fightTimes)
  };
};

// Both answer whether it was done; false when the crystal is short.
struct ResetCountdown {
  static constexpr std::string_view kModule = "TIAN_TI", kAction = "GS01ResetCountdown";
  TORMELIX_FIELDS()

  struct Reply {
    bool refreshResult = false;
    TORMELIX_FIELDS(refreshResult)
  };
};

struct BuyFightTimes {
  static constexpr std::string_view kModule = "TIAN_TI", kAction = "GS01BuyFightTimes";
  TORMELIX_FIELDS()

  struct Reply {
    bool refreshResult = false;
    TORMELIX_FIELDS(refreshResult)
  };
};

// One battle of the player's, seen from its side: the other one's name and looks.
struct BattleRecord {
  std::string Name;
  int Icon = 1;
  int Level = 1;
  NumberOrText Vip;         // The VIP level, though some servers send it as text.
  bool IsAttacker = false;  // The other one attacked, and the player defended.
  int LevelUp = 0;          // The player's climb, negative for a fall.
  int64_t Time = 0;
  TORMELIX_FIELDS(Name, Icon, Level, Vip, IsAttacker, LevelUp, Time)
};

struct RequestRecord {
  static constexpr std::string_view kModule = "TIAN_TI", kAction = "GS01RequestRecord";
  TORMELIX_FIELDS()

  struct Reply {
    std::vector<BattleRecord> RecordList;
    TORMELIX_FIELDS(RecordList)
  };
};

}  // namespace tormelix::msg::tian_ti
