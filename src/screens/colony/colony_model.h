// The colony's data side: the record that the server keeps for the player, and every request of its COLONY. The model
// works on the very record that the player holds, so what it changes stays for the whole login.
#pragma once

#include <functional>
#include <vector>

#include "content/battle_array.h"
#include "content/messages/colony.h"
#include "content/rules/colony.h"
#include "core/event_type.h"
#include "core/object.h"
#include "engine/geometry.h"

namespace tormelix::COLONY_MODEL {

struct OccupySuccess {
  int planetId = 0;
  ColonyOwnedData ownedData;
};

// On the model. Open planet pop-ups close on the first and the last.
inline constexpr EventType<OccupySuccess> EVENT_OCCUPY_PLANET_SUCCESS{"EVENT_OCCUPY_PLANET_SUCCESS"};
inline constexpr EventType<int> EVENT_OCCUPY_PLANET_FAILED{"EVENT_OCCUPY_PLANET_FAILED"};
inline constexpr EventType<> EVENT_PLANET_CHANGE_ENEMY{"EVENT_PLANET_CHANGE_ENEMY"};

const Sheet<int, ColonyPlanetRow>& GetPlanetInfoMap();
const Sheet<int, ColonyNpcRow>& GetNPCInfoMap();
const Sheet<int, ColonyPlanetGridRow>& GetPlanetGridMap();
// None for a key that the table lacks.
std::optional<Value> GetConfigValue(std::string_view key);
// Where the player's own planet stands on the map.
engine::Vec2 GetMainPos();
// The star skills go without their grades: the server takes the player's own.
ColonyTroopData BattleArrayToTroopData(const BattleArray& battleArray);
// The player's VIP rate of production; 1 without one.
Hundredths GetVipRate();

// Every callback runs only for a successful reply.
class clsColonyModel : public clsObject, public Singleton<clsColonyModel> {
 public:
  using Callback = std::function<void()>;

  // Asks only while the player holds no record; otherwise calls back on the next frame.
  void AsyncInitData(Callback callback, Callback onFailure = {});
  void SyncColonyData(std::function<void(const msg::colony::ColonySyncData&)> callback);
  void RequestOccupyFight(int planetId, const ColonyTroopData& troopData, Callback callback);
  void OccupyPlanet(int planetId, bool win, std::optional<std::vector<int>> aliveList,
                    std::optional<std::vector<int>> deadList,
                    std::function<void(const msg::colony::OccupyPlanet::Reply&)> callback);
  void RequestTroop(int planetId, int64_t userId,
                    std::function<void(const msg::colony::RequestTroop::Reply&)> callback);
  void SetTroop(const ColonyTroopData& troopData,
                std::function<void(const msg::colony::SetTroop::Reply&)> callback = {});
  // Sends the counted total; the callback gets what the server paid.
  void GainReward(int64_t totalGold, std::function<void(int64_t gainGold)> callback);
  void ChangeEnemyUser(int planetId, std::function<void(const ColonyEnemyData&)> callback);

  // The stored defence with the player's present grades of its star skills; empty without one.
  BattleArray GetDefence() const;
  void UpdateColonyData(const msg::colony::ColonySyncData& syncData);
  // Every row of the log, each with its type, newest first.
  std::vector<ColonyInfoData> GetTotalInfoList() const;
  COLONY_RULES::ColonyRewardData CountRewardData() const;

  bool HasRecord() const;
  // The player's record. Only once AsyncInitData has called back.
  ColonyData& Record() const;
  std::map<int, ColonyOwnedData>& GetOwnedMap() const { return Record().OwnedMap; }
  std::map<int, ColonyEnemyData>& GetEnemyMap() const { return Record().EnemyMap; }
  ColonyInfoLists& GetInfoListMap() const { return Record().InfoListMap; }
  int64_t GetNextInvadeTime() const { return Record().NextInvadeTime; }
  int64_t GetSaveGold() const { return Record().SaveGold; }
  void SetOwnedMap(std::map<int, ColonyOwnedData> owned) { Record().OwnedMap = std::move(owned); }
  void SetSaveGold(int64_t gold) { Record().SaveGold = gold; }
  void SetNextInvadeTime(int64_t time) { Record().NextInvadeTime = time; }
  void SetDefence(std::optional<ColonyTroopData> defence) { Record().Defence = std::move(defence); }
};

}  // namespace tormelix::COLONY_MODEL
