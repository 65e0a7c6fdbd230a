// Server module DIPPER: the seven stars of a run, each guarded by three troops and holding a box. `refresh` says that
// the day has turned since the client last read the mode; the reply then carries the restarts used today.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/resource.h"
#include "content/save_data.h"
#include "content/tables/battle_table.h"
#include "content/troop_save_data.h"

namespace tormelix::msg::dipper {

inline constexpr int kStars = 7;
inline constexpr int kTroopsPerStar = 3;

// Who stands behind a troop, on its tab.
struct EnemyOwner {
  std::string Name;
  int Level = 1;
  std::optional<int> HeadId;
  TORMELIX_FIELDS(Name, Level, HeadId)
  bool operator==(const EnemyOwner&) const = default;
};

// One troop of a star: a computer team, named by its battle, or another commander's snapshot.
struct DipperEnemyData {
  std::optional<tormelix::BattleId> BattleId;
  std::optional<tormelix::TroopSaveData> TroopSaveData;
  EnemyOwner UserInfo;
  TORMELIX_FIELDS(BattleId, TroopSaveData, UserInfo)
  bool operator==(const DipperEnemyData&) const = default;
};

// The run: the star taken last (0 for none), whether its box is open, the troops of all seven stars in star order,
// and the restarts used today.
struct DipperData {
  int starId = 0;
  bool openBox = false;
  std::vector<DipperEnemyData> enemyList;
  int resetNum = 0;
  TORMELIX_FIELDS(starId, openBox, enemyList, resetNum)
};

struct RequestInitData {
  static constexpr std::string_view kModule = "DIPPER", kAction = "GS01RequestInitData";
  TORMELIX_FIELDS()

  struct Reply {
    bool ok = false;
    std::optional<std::string> msg;
    int starId = 0;
    bool openBox = false;
    std::vector<DipperEnemyData> enemyList;
    int resetNum = 0;
    TORMELIX_FIELDS(ok, msg, starId, openBox, enemyList, resetNum)
  };
};

// Reports a won fight of the star after the one taken last.
struct OccupyStar {
  static constexpr std::string_view kModule = "DIPPER", kAction = "GS01OccupyStar";
  int starId = 0;
  std::vector<int> aliveList;  // The role type of each of the player's warriors.
  std::vector<int> deadList;
  TORMELIX_FIELDS(starId, aliveList, deadList)

  struct Reply {
    bool ok = false;
    std::optional<std::string> msg;
    int star = 0;          // Stars earned.
    double fightLost = 0;  // The share of the fleet that fell.
    bool refresh = false;
    std::optional<int> resetNum;
    TORMELIX_FIELDS(ok, msg, star, fightLost, refresh, resetNum)
  };
};

// Opens the box of the star taken last, once.
struct OpenBox {
  static constexpr std::string_view kModule = "DIPPER", kAction = "GS01OpenBox";
  int starId = 0;
  TORMELIX_FIELDS(starId)

  struct Reply {
    bool ok = false;
    std::optional<std::string> msg;
    TypedRewardMap rewardMap;
    bool refresh = false;
    std::optional<int> resetNum;
    TORMELIX_FIELDS(ok, msg, rewardMap, refresh, resetNum)
  };
};

// A new run against new troops, for one of the day's restarts.
struct Restart {
  static constexpr std::string_view kModule = "DIPPER", kAction = "GS01Restart";
  TORMELIX_FIELDS()

  struct Reply {
    bool ok = false;
    std::optional<std::string> msg;
    std::optional<DipperData> dipperData;
    bool refresh = false;
    TORMELIX_FIELDS(ok, msg, dipperData, refresh)
  };
};

}  // namespace tormelix::msg::dipper
