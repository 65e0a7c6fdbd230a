// A model player, who grows by the local server's own rules on the campaign and on what the game gives for nothing: the
// free draws, sign-in, the run of logins, mail, and the rewards of the daily tasks and achievements that it does. It
// pays every cost, skill points included; it buys nothing, in no shop, and fights no other mode.
#pragma once

#include <functional>
#include <optional>

#include "balance/fleet.h"
#include "server/modules/modules.h"

namespace tormelix::balance {

class Career {
 public:
  // `userId` is the id of the account whose save it grows, which its heroes' and equipment's ids carry.
  explicit Career(const Tables& tables, int64_t userId = 0);

  const Tables& GetTables() const { return tables_; }
  const UserSaveData& GetSave() const { return player_->save; }
  // The battles won so far, those of the days spent on planets already won included.
  int GetBattles() const { return battles_; }
  TROOP::TroopData GetFleet() const;

  // Reports a win on a Normal planet. Throws a Refusal when the server would not have it.
  void Win(int planetId, const std::vector<int>& aliveList, const std::vector<int>& deadList = {});

  // Spends day after day on the planets already won until it has the level for this one, and trains its heroes.
  // It wins those battles without fighting them.
  void PrepareFor(int planetId);
  // Spends days on the planets already won until it has that level, and trains its heroes.
  void GrowTo(int level);

 private:
  void spendDay(int chapterId, int wantedLevel);
  void sitDown(int64_t instant);
  void claimGifts();
  void farmPieces(int lastChapterId, int energyToKeep);
  void farm(ChartTag tag, int planetId);
  std::optional<int> findPlanetForEquipment() const;
  std::optional<int> findSource(int itemTypeId, int count, const ItemCounts& bag) const;

  void train();
  void feedExp(RoleSaveData& role);
  void equip(RoleSaveData& role);
  int64_t gasToKeep() const;
  void raiseSkills(int64_t reserve);
  void enchant(int64_t reserve);
  bool canPay(const Requirement* cost) const;

  // Those of the roster that it owns, the least grown first.
  std::vector<int> listHeroes() const;

  const Tables& tables_;
  const server::Handlers handlers_ = server::AllHandlers();
  // From a moment long after the epoch, at which a draw's free interval has passed, a day at a time.
  double now_ = 1'718'193'600.0;
  const Clock clock_{[this] { return now_; }, [](int64_t) { return 0; }};
  server::Random random_{1};
  // Made again at each sitting, whose instant it holds.
  std::optional<server::Context> player_;
  int lastWon_ = 0;
  int battles_ = 0;
  std::map<int, int> acesToday_;  // Planet to the runs of its Ace track today.
  std::map<int, int> sources_;    // Item to the last Normal planet won that drops it.
};

// Plays the campaign to its end: before each Normal planet, `attack` gets the planet, the player and the fleet with
// which it first attacks it.
void PlayCareer(Career& career,
                const std::function<void(int planetId, const UserSaveData&, const TROOP::TroopData&)>& attack);

// The model player as it is once it first has that level: every planet that it met on the way won, its heroes trained
// with what it earned.
UserSaveData GrowToLevel(const Tables& tables, int level, int64_t userId);

// The fleet with which the model player first attacks each Normal planet.
std::map<int, TROOP::TroopData> FleetsOfCareer(const Tables& tables);

// The fleet of each level that the player has when it attacks a planet: the first of those fleets. A level that the
// day's claims carried it past, on its way to the one that a chapter asks, has the fleet that first attacks that
// chapter. Past the campaign's end the player plays on, on the planets that it has won and with what each day gives,
// and so has a fleet of every level from there to the highest.
std::map<int, TROOP::TroopData> FleetsByLevel(const Tables& tables);

// The fleet of a player of that level: the one of the highest level up to it, so never ahead of the player.
const TROOP::TroopData& FleetOfLevel(const std::map<int, TROOP::TroopData>& fleetsByLevel, int level);

}  // namespace tormelix::balance
