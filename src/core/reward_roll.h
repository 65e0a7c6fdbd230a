// A reward roll for many players at once, over autocode/reward.json: a reward picks events, each picked event picks
// items, and events carry use limits over all players and per player, reset on schedules. Everything is kept in
// memory; nothing is sent or stored. The game does not load it: it is a model to try odds and limits with (`Test`).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/tables/reward_roll_table.h"
#include "core/object.h"

namespace tormelix::REWARD_ROLL {

using PlayerId = int64_t;

// One event's item roll: each item key stands under itself.
struct EventSet {
  std::map<int, int> Items;
  bool operator==(const EventSet&) const = default;
};

struct RewardSet {
  std::map<int, EventSet> Events;
  bool operator==(const RewardSet&) const = default;
};

// The uses of an event since the counter was made, up to its limit.
struct EventCounter {
  int EventCost = 0;
  int EventTotal = 0;
};

// The counters of an event that has a limit.
struct EventCtrl {
  std::optional<EventCounter> Global;                       // With `GlobalLimit`.
  std::optional<std::map<PlayerId, EventCounter>> Players;  // With `PersonalLimit`; a player at the first test.
};

class clsItem : public clsObject {
 public:
  struct OCI {
    int ItemId = 0;
  };
  explicit clsItem(OCI oci) : itemId_(oci.ItemId) {}

  int GetItem() const { return itemId_; }
  // Whether the row's replacement rule applies; the flag `Owned` that it reads is set by nothing here.
  bool IsReplace() const;
  // Asked only of an item whose row has a replacement rule.
  std::vector<int> GetReplaceItems() const;
  std::string GetReplaceAnnounce() const;
  const RewardRollItemRow& GetItemInfo() const;

 private:
  int itemId_;
};

class clsEvent : public clsObject {
 public:
  struct OCI {
    int EventId = 0;
  };
  explicit clsEvent(OCI oci) : eventId_(oci.EventId) {}

  int GetEventId() const { return eventId_; }
  // Absent when the row has no limit.
  const std::optional<EventCtrl>& GetEventCtrl() const { return eventCtrl_; }

  // Whether the player may have the event now; registers a player who has no counter yet.
  bool IsEventEnough(PlayerId player);
  // Counts one use for the player.
  void AdjustEventCtrl(PlayerId player);
  void ResetEventCtrl();
  void ResetGlobal();
  void ResetPersonal();
  void AddEventCtrlPlayer(PlayerId player);
  // Rolls the items; counts nothing.
  EventSet GetEvent() const;
  std::vector<int> getItemIds() const;

 private:
  void Init() override;
  const RewardRollEventRow& row() const;
  void setEventRePeriod();
  // The operations that a reset schedule names; false for another name.
  bool runOperation(const std::string& name);
  int getGlobalItem() const;
  std::vector<int> getIndependentItems() const;

  int eventId_;
  std::optional<EventCtrl> eventCtrl_;
};

class clsReward : public clsObject {
 public:
  struct OCI {
    int RewardId = 0;
  };
  explicit clsReward(OCI oci) : rewardId_(oci.RewardId) {}

  RewardSet GetReward(PlayerId player);
  std::vector<int> getEventIds(PlayerId player);

 private:
  const RewardRollPrimaryRow& row() const;
  std::optional<int> getGlobalEvent(PlayerId player);
  std::vector<int> getIndependentEvents(PlayerId player);

  int rewardId_;
};

template <class T>
using ObjMap = std::map<int, std::shared_ptr<T>>;

struct ObjMaps {
  ObjMap<clsReward> RewardMap;
  ObjMap<clsEvent> EventMap;
  ObjMap<clsItem> ItemMap;
};

// Imports the table and rebuilds every object whenever it is reloaded.
void Init();
// Makes the objects; from then on the events' reset timers run.
void SystemStartup();

// Rolls the reward for the player and counts one use of every event picked. An unknown key throws "<key>is not exists".
RewardSet GetReward(int rewardKey, PlayerId player);
// An event or item of the current maps; null when there is none.
clsEvent* GetEvent(int eventKey);
clsItem* GetItem(int itemKey);

// One object a row, each event with fresh counters and running reset timers.
ObjMaps createObjMap();
template <class T>
void objMapRelease(const ObjMap<T>& map) {
  for (const auto& [key, object] : map) object->Release();
}

// The lines in which the print driver writes a result: a key and ":" over its entries, two blanks further in.
std::vector<std::string> DoPrint(const RewardSet& result);
// Rolls the reward `times` times for the player and prints each result.
void DoTest(int rewardKey, PlayerId player, int times);
// Rolls both rewards ten times, now and again six seconds later.
void Test();

}  // namespace tormelix::REWARD_ROLL
