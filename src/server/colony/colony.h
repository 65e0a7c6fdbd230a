// A player's colony as the server keeps it: the record in the save, which planets are open to the player and who
// holds them, and what happens by itself at the hours of invasion.
//
// Planets open by grade as the player's level rises. Each is held by its NPC garrison (the NPC row of the planet's
// key) or by a rival: a commander of the crew, or another local player who has set a colony defence, of the levels
// that the player's `LevelData` row names. Planet 1004 is always a garrison's when it opens.
//
// A planet that another local player holds opens as theirs; whoever takes it from them leaves word, and the holder's
// next request hears of it: the planet is the taker's then, and the holder's log says so.
//
// At each invasion hour, worked out when the player next asks, invaders may take owned planets, at the rates of
// `InvadeRate` and no more than the level's limits; a taken planet's unclaimed gas goes into `SaveGold` first. A rival
// also raids the base and, unless the defence holds, carries off `PillageRate` of `SaveGold`, at most the level's
// `PillageLimit`. All of it is logged, and kept as news for the client's next sync.
#pragma once

#include "content/battle_array.h"
#include "content/messages/colony.h"
#include "content/tables/colony_defender_table.h"
#include "content/tables/hundredths.h"
#include "content/troop_save_data.h"
#include "server/game/context.h"

namespace tormelix::server {

inline constexpr int kGuidePlanet = 1004;

// What the client has not heard of yet, and the attack under way.
struct ColonyWatch {
  static constexpr std::string_view kName = "colony";
  int64_t CheckedTime = 0;  // Invasions up to this instant have been worked out.
  int64_t LostDay = 0;      // The day, and how many planets it has lost.
  int LostToday = 0;
  msg::colony::ColonySyncData News;
  std::optional<int> FightPlanet;  // The attack announced last.
  TORMELIX_FIELDS(CheckedTime, LostDay, LostToday, News, FightPlanet)
};

// The local players who have set a colony defence, and so may hold and raid others' planets.
struct ColonyRivals {
  static constexpr std::string_view kName = "colony_rivals";
  std::map<int64_t, int> LevelOf;
  TORMELIX_FIELDS(LevelOf)
};

// Planets that local players have taken from one another, by holder, until the holder's next request hears of them.
// Each row names the planet, the time, and the taker with its looks.
struct ColonyTakings {
  static constexpr std::string_view kName = "colony_takings";
  std::map<int64_t, std::vector<ColonyInfoData>> ByHolder;
  TORMELIX_FIELDS(ByHolder)
};

// One request's view of the player's colony. The record is the save's own.
class Colony {
 public:
  // Makes the record when the player has none, and catches up with what has happened since the last request.
  explicit Colony(Context& context);

  // Writes back what the client has still to hear of.
  void Keep();

  ColonyData& Record() { return record_; }
  ColonyWatch& Watch() { return watch_; }
  const ColonyDefenderTable& Table() const { return table_; }

  // A rival or a garrison for the planet, drawn anew.
  ColonyEnemyData DrawEnemy(int planetId, int64_t invadeTime, std::optional<int64_t> except = {});
  // The defence of a rival as it is now, with the rival's looks.
  std::optional<msg::colony::RequestTroop::Reply> RivalTroop(int64_t userId);
  // The player's own defence in battle form, grades as they are now.
  BattleArray OwnDefence() const;
  // Leaves word for the local player who held the planet that the player has just taken from them.
  void ReportTaking(const ColonyEnemyData& holder, int planetId);

  // What the GM actions do. Invade takes up to `count` of the player's planets now, whatever the rates and the day's
  // limit, and answers how many it took; they count toward the day's losses all the same.
  int Invade(int count);
  void RedrawEnemies();
  void ForgetTodaysLosses();

 private:
  void open();
  void hearTakings();
  std::optional<int64_t> localHolderOf(int planetId) const;
  ColonyEnemyData rivalEnemy(int planetId, int64_t rival, int64_t invadeTime);
  void countLossesOf(int64_t time);
  void invade(int64_t time);
  void lose(int planetId, ColonyEnemyData enemy, int64_t time);
  void raid(int64_t time);
  void log(ColonyInfoType type, ColonyInfoData row);
  std::vector<int64_t> rivalsOf(int level) const;
  int64_t combatOf(int64_t userId);

  Context& context_;
  const ColonyDefenderTable& table_;
  bool fresh_;
  ColonyData& record_;
  ColonyWatch watch_;
};

// The rate at which the player's planets produce, raised by VIP.
Hundredths ColonyVipRate(const Context& context);

// What the client gets of another player's troop.
ColonyEnemyDefence DefenceToMeet(const TroopSaveData& troop);

}  // namespace tormelix::server
