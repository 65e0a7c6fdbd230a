/*
 * Holds the colony requests and applies their replies to the one record that the player object
 * owns. AsyncInitData has to fill that record first, as Record asserts that it exists and nearly
 * all other access goes through it. Replies are written into the record before the caller's
 * callback runs, so a callback can read the new state straight from the model. Changes of a
 * planet's holder are also announced as events, which open pop-ups listen to. The free functions
 * at the top read the colony's tables and need no record.
 */
#include "screens/colony/colony_model.h"

#include <algorithm>

#include "content/tables/vip_table.h"
#include "core/import.h"
#include "core/time.h"
#include "core/timer.h"
#include "net/network.h"
#include "player/user.h"
#include "screens/colony/const_data.h"
#include "ui/window/msg_box.h"

namespace tormelix::COLONY_MODEL {
namespace {

using namespace msg::colony;

const ColonyDefenderTable& table() { return GImport<ColonyDefenderTable>(); }

void showTip(const std::optional<std::string>& msg) {
  if (msg && !msg->empty()) MSG_BOX::CreateTips(*msg);
}

// Sorts by takeTime, largest first. Rows with equal times keep their present order, so repeated
// sorting does not shuffle them.
void newestFirst(std::vector<ColonyInfoData>& rows) {
  std::ranges::stable_sort(rows, std::greater{}, &ColonyInfoData::takeTime);
}

}  // namespace

const Sheet<int, ColonyPlanetRow>& GetPlanetInfoMap() { return table().Planet; }
const Sheet<int, ColonyNpcRow>& GetNPCInfoMap() { return table().NPC; }
const Sheet<int, ColonyPlanetGridRow>& GetPlanetGridMap() { return table().PlanetGrid; }
std::optional<Value> GetConfigValue(std::string_view key) { return table().GetConfigValue(key); }

// The table's position wins; the built-in constant serves a table that has none.
engine::Vec2 GetMainPos() {
  const auto& place = table().Config.MainPos;
  return place ? engine::Vec2{place->Value[0], place->Value[1]} : CONST_DATA::MainPos;
}

ColonyTroopData BattleArrayToTroopData(const BattleArray& battleArray) {
  ColonyTroopData troop{.RoleIdMap = battleArray.RoleIdMap};
  // The pair holds the skill's id and then its grade, as GetDefence fills it.
  for (const auto& [slot, skill] : battleArray.StarSkillMap) troop.StarSkillIdMap[slot] = skill.first;
  return troop;
}

Hundredths GetVipRate() { return COLONY_RULES::VipRate(GImport<VipTable>(), USER::GetPlayer().GetVipLevel()); }

bool clsColonyModel::HasRecord() const { return USER::GetPlayer().GetColonyData() != nullptr; }

// Hands out the player's own object and not a copy, so a write through the result or through the
// map getters changes the record at once.
ColonyData& clsColonyModel::Record() const {
  ColonyData* record = USER::GetPlayer().GetColonyData();
  Assert(record != nullptr, "the colony's record has not been loaded");
  return *record;
}

void clsColonyModel::AsyncInitData(Callback callback, Callback onFailure) {
  if (HasRecord()) {
    // Going through the timer lets the caller finish its own code before the callback runs, just
    // as it would with a request.
    TIMER::ObjCallOnce(this, 0, std::move(callback));
    return;
  }
  NETWORK::Send(
      InitColonyData{},
      [self = Ref(this), callback = std::move(callback)](const InitColonyData::Reply& reply) {
        // A reply without data still stores an empty record, so that Record has something to
        // return. It is stored before the callback, which may read it.
        USER::GetPlayer().SetColonyData(reply.colonyData.value_or(ColonyData{}));
        if (callback) callback();
      },
      std::move(onFailure));
}

void clsColonyModel::SyncColonyData(std::function<void(const ColonySyncData&)> callback) {
  NETWORK::Send(msg::colony::SyncColonyData{},
                [self = Ref(this), callback = std::move(callback)](const ColonySyncData& reply) {
                  self->UpdateColonyData(reply);
                  if (callback) callback(reply);
                });
}

void clsColonyModel::RequestOccupyFight(int planetId, const ColonyTroopData& troopData, Callback callback) {
  NETWORK::Send(msg::colony::RequestOccupyFight{planetId, troopData},
                [self = Ref(this), callback = std::move(callback)](const auto&) {
                  if (callback) callback();
                });
}

void clsColonyModel::OccupyPlanet(int planetId, bool win, std::optional<std::vector<int>> aliveList,
                                  std::optional<std::vector<int>> deadList,
                                  std::function<void(const msg::colony::OccupyPlanet::Reply&)> callback) {
  NETWORK::Send(
      msg::colony::OccupyPlanet{planetId, win, std::move(aliveList), std::move(deadList)},
      [self = Ref(this), planetId, callback = std::move(callback)](const msg::colony::OccupyPlanet::Reply& reply) {
        // Whether the planet changes hands depends on the owned data in the reply, not on the
        // `win` that was sent. The planet leaves the enemy map as it enters the owned one, so that
        // it does not stand in both.
        if (reply.ownedData) {
          self->GetEnemyMap().erase(planetId);
          self->GetOwnedMap()[planetId] = *reply.ownedData;
          self->DispatchEvent(EVENT_OCCUPY_PLANET_SUCCESS, {planetId, *reply.ownedData});
        } else {
          self->DispatchEvent(EVENT_OCCUPY_PLANET_FAILED, planetId);
        }
        if (callback) callback(reply);
      });
}

void clsColonyModel::RequestTroop(int planetId, int64_t userId,
                                  std::function<void(const msg::colony::RequestTroop::Reply&)> callback) {
  NETWORK::Send(
      msg::colony::RequestTroop{planetId, userId},
      [self = Ref(this), planetId, callback = std::move(callback)](const msg::colony::RequestTroop::Reply& reply) {
        // A holder whose defence the server cannot give: the player hears why, and the entry keeps what it had.
        if (!reply.ok) {
          showTip(reply.msg);
          return;
        }
        // The entry may have gone while the request was under way, for instance when the planet
        // was taken. The callback then still gets the reply, but nothing is stored.
        const auto enemy = self->GetEnemyMap().find(planetId);
        if (enemy != self->GetEnemyMap().end()) {
          enemy->second.name = reply.name;
          enemy->second.level = reply.level;
          enemy->second.headId = reply.headId;
          enemy->second.defence = reply.defence;
        }
        if (callback) callback(reply);
      });
}

void clsColonyModel::SetTroop(const ColonyTroopData& troopData,
                              std::function<void(const msg::colony::SetTroop::Reply&)> callback) {
  NETWORK::Send(msg::colony::SetTroop{troopData},
                [self = Ref(this), callback = std::move(callback)](const msg::colony::SetTroop::Reply& reply) {
                  // The stored defence becomes what the server answered, which need not be what
                  // was sent.
                  self->SetDefence(reply.defence);
                  if (callback) callback(reply);
                  showTip(reply.msg);
                });
}

void clsColonyModel::GainReward(int64_t totalGold, std::function<void(int64_t)> callback) {
  NETWORK::Send(msg::colony::GainReward{totalGold},
                [self = Ref(this), callback = std::move(callback)](const msg::colony::GainReward::Reply& reply) {
                  // A part that the reply leaves out keeps its present value in the record.
                  if (reply.ownedMap) self->SetOwnedMap(*reply.ownedMap);
                  if (reply.saveGold) self->SetSaveGold(*reply.saveGold);
                  if (callback) callback(reply.gainGold);
                });
}

void clsColonyModel::ChangeEnemyUser(int planetId, std::function<void(const ColonyEnemyData&)> callback) {
  // Sent before the request, so the pop-ups that listen close at once, whether or not the server
  // then finds another enemy.
  DispatchEvent(EVENT_PLANET_CHANGE_ENEMY);
  NETWORK::Send(msg::colony::ChangeEnemyUser{planetId}, [self = Ref(this), planetId, callback = std::move(callback)](
                                                            const msg::colony::ChangeEnemyUser::Reply& reply) {
    showTip(reply.msg);
    // On a refusal the present enemy stays and the callback does not run; the tip above is all
    // that the player gets.
    if (!reply.ok || !reply.newEnemy) return;
    self->GetEnemyMap()[planetId] = *reply.newEnemy;
    if (callback) callback(*reply.newEnemy);
  });
}

BattleArray clsColonyModel::GetDefence() const {
  BattleArray defence;
  const std::optional<ColonyTroopData>& stored = Record().Defence;
  if (!stored) return defence;
  defence.RoleIdMap = stored->RoleIdMap;
  const std::map<int, int>& grades = USER::GetPlayer().GetStarSkillGrades();
  for (const auto& [slot, skillId] : stored->StarSkillIdMap) {
    const auto grade = grades.find(skillId);
    // A skill without a grade of the player's gets 0: with skill 7 stored in a slot, grades {7: 3}
    // give {7, 3}, and no entry for 7 gives {7, 0}.
    defence.StarSkillMap[slot] = {skillId, grade == grades.end() ? 0 : grade->second};
  }
  return defence;
}

// Merges a sync into the record; parts that are absent leave their values alone. For a planet
// listed in both maps, the entry of newPlanetMap stands, as it is written last.
void clsColonyModel::UpdateColonyData(const ColonySyncData& syncData) {
  ColonyData& record = Record();
  if (syncData.newEnemyMap) {
    for (const auto& [planetId, enemy] : *syncData.newEnemyMap) {
      // These planets now have an enemy as holder, so they must leave the owned map, or
      // CountRewardData would go on counting them.
      record.OwnedMap.erase(planetId);
      record.EnemyMap[planetId] = enemy;
    }
  }
  if (syncData.newPlanetMap) {
    for (const auto& [planetId, enemy] : *syncData.newPlanetMap) record.EnemyMap[planetId] = enemy;
  }
  if (syncData.newInfoListMap) {
    for (const auto& [infoType, rows] : *syncData.newInfoListMap) {
      std::vector<ColonyInfoData>& kept = record.InfoListMap[infoType];
      // Copied, since the sync data is const and SyncColonyData still passes it to its callback.
      // Just the arriving rows are marked as new; those already kept hold their status.
      for (ColonyInfoData row : rows) {
        row.status = CONST_DATA::INFO_STATUS_NEW;
        kept.push_back(std::move(row));
      }
      // The new rows were appended at the end, so the list has to be put in order again.
      newestFirst(kept);
    }
  }
  if (syncData.saveGold) record.SaveGold = *syncData.saveGold;
  if (syncData.nextInvadeTime) record.NextInvadeTime = *syncData.nextInvadeTime;
}

std::vector<ColonyInfoData> clsColonyModel::GetTotalInfoList() const {
  std::vector<ColonyInfoData> rows;
  for (const auto& [infoType, list] : Record().InfoListMap) {
    for (ColonyInfoData row : list) {
      // The type is known from the map's key, so it is written into the copy before the lists are
      // mixed. Times {9, 3} of one type and {5} of another come out as 9, 5, 3.
      row.infoType = infoType;
      rows.push_back(std::move(row));
    }
  }
  newestFirst(rows);
  return rows;
}

COLONY_RULES::ColonyRewardData clsColonyModel::CountRewardData() const {
  const ColonyData& record = Record();
  // The reward is worked out from the present time on each call and is not stored; the record is
  // left unchanged.
  return COLONY_RULES::CountRewardData(table(), record.OwnedMap, record.SaveGold, GetVipRate(), TIME::GetTimeNow());
}

}  // namespace tormelix::COLONY_MODEL
