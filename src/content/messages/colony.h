// Server module COLONY: planets around the player's base, taken from NPC garrisons and from other players, that
// produce gas and are invaded at set hours of the day.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/save_data.h"

namespace tormelix::msg::colony {

// Sent only while the player holds no colony record; the reply's record is the one that the player then keeps.
struct InitColonyData {
  static constexpr std::string_view kModule = "COLONY", kAction = "GS01InitColonyData";
  TORMELIX_FIELDS()

  struct Reply {
    std::optional<ColonyData> colonyData;
    TORMELIX_FIELDS(colonyData)
  };
};

// What has happened since the last sync, for the client to merge into its record.
struct ColonySyncData {
  std::optional<std::map<int, ColonyEnemyData>> newEnemyMap;   // Planets taken from the player.
  std::optional<std::map<int, ColonyEnemyData>> newPlanetMap;  // Planets newly opened to it.
  std::optional<ColonyInfoLists> newInfoListMap;
  std::optional<int64_t> saveGold;
  std::optional<int64_t> nextInvadeTime;

  bool operator==(const ColonySyncData&) const = default;
  TORMELIX_FIELDS(newEnemyMap, newPlanetMap, newInfoListMap, saveGold, nextInvadeTime)
};

struct SyncColonyData {
  static constexpr std::string_view kModule = "COLONY", kAction = "GS01SyncColonyData";
  TORMELIX_FIELDS()

  using Reply = ColonySyncData;
};

// Announces an attack on the planet with this troop; the client fights it.
struct RequestOccupyFight {
  static constexpr std::string_view kModule = "COLONY", kAction = "GS01RequestOccupyFight";
  int planetId = 0;
  ColonyTroopData troopData;
  TORMELIX_FIELDS(planetId, troopData)

  struct Reply {
    bool ok = false;
    TORMELIX_FIELDS(ok)
  };
};

// The outcome of the attack announced last. A won one makes the planet the player's.
struct OccupyPlanet {
  static constexpr std::string_view kModule = "COLONY", kAction = "GS01OccupyPlanet";
  int planetId = 0;
  bool win = false;
  std::optional<std::vector<int>> aliveList;  // Role type ids; absent on a defeat.
  std::optional<std::vector<int>> deadList;
  TORMELIX_FIELDS(planetId, win, aliveList, deadList)

  struct Reply {
    bool ok = false;
    std::optional<std::string> msg;
    bool win = false;
    std::optional<int> star;
    std::optional<int64_t> userExp;
    std::optional<int64_t> pillageGold;
    std::optional<double> fightLost;  // The share of the player's units lost.
    std::optional<int64_t> roleExp;
    std::optional<ColonyOwnedData> ownedData;
    TORMELIX_FIELDS(ok, msg, win, star, userExp, pillageGold, fightLost, roleExp, ownedData)
  };
};

// The defence of a player's planet, with that player's looks as they are now.
struct RequestTroop {
  static constexpr std::string_view kModule = "COLONY", kAction = "GS01RequestTroop";
  int planetId = 0;
  int64_t userId = 0;
  TORMELIX_FIELDS(planetId, userId)

  struct Reply {
    bool ok = false;
    std::optional<std::string> name;
    std::optional<int> level;
    std::optional<int> headId;
    std::optional<ColonyEnemyDefence> defence;
    std::optional<std::string> msg;
    TORMELIX_FIELDS(ok, name, level, headId, defence, msg)
  };
};

struct SetTroop {
  static constexpr std::string_view kModule = "COLONY", kAction = "GS01SetTroop";
  ColonyTroopData troopData;
  TORMELIX_FIELDS(troopData)

  struct Reply {
    bool ok = false;
    std::optional<ColonyTroopData> defence;
    std::optional<std::string> msg;
    TORMELIX_FIELDS(ok, defence, msg)
  };
};

// Claims the gas. The client sends what it has counted; the server pays what it counts itself.
struct GainReward {
  static constexpr std::string_view kModule = "COLONY", kAction = "GS01GainReward";
  int64_t totalGold = 0;
  TORMELIX_FIELDS(totalGold)

  struct Reply {
    bool ok = false;
    std::optional<std::map<int, ColonyOwnedData>> ownedMap;
    std::optional<int64_t> saveGold;
    int64_t gainGold = 0;
    TORMELIX_FIELDS(ok, ownedMap, saveGold, gainGold)
  };
};

// Puts another enemy on a player's planet that has been held for more than a day.
struct ChangeEnemyUser {
  static constexpr std::string_view kModule = "COLONY", kAction = "GS01ChangeEnemyUser";
  int planetId = 0;
  TORMELIX_FIELDS(planetId)

  struct Reply {
    bool ok = false;
    std::optional<std::string> msg;
    std::optional<ColonyEnemyData> newEnemy;
    TORMELIX_FIELDS(ok, msg, newEnemy)
  };
};

}  // namespace tormelix::msg::colony
