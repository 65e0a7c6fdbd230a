// The ladder's ranks, which all players share with the crew: who holds each rank, how each holder has fared, its
// defence and its battle records. Ranks 1 to `kCrewSize` start with the crew by strength; a player joins at the first
// free rank; every rank that nobody holds belongs to its bracket's computer troop.
//
// What happens by itself is worked out when the player next asks, from the clock: the crew's attacks on the player's
// defence, an hour at a time, and the evening's reward for the rank held at 21:00.
#pragma once

#include "content/messages/tian_ti.h"
#include "server/game/context.h"
#include "server/game/world.h"

namespace tormelix::server {

// The player's day on the ladder, and the one duel that it may have under way.
struct LadderDay {
  static constexpr std::string_view kName = "ladder_day";
  int64_t Day = 0;
  int FightTimes = 0;
  int ResetTimes = 0;
  int64_t CooldownEnd = 0;
  int64_t LastDuelId = 0;
  std::optional<int64_t> DuelId;
  int DuelRank = 0;
  TORMELIX_FIELDS(Day, FightTimes, ResetTimes, CooldownEnd, LastDuelId, DuelId, DuelRank)
};

struct LadderHolder {
  int WinTimes = 0;
  int LoseTimes = 0;
  std::optional<BattleArray> Troop;                 // A player's defence as set, and as the team screen reads it back.
  std::vector<msg::tian_ti::BattleRecord> Records;  // Oldest first, the newest `kLadderRecords`.
  std::vector<std::pair<int64_t, int>> Ranks;       // When the holder took each rank, oldest first; a few only.
  TORMELIX_FIELDS(WinTimes, LoseTimes, Troop, Records, Ranks)
};

inline constexpr size_t kLadderRecords = 20;

struct LadderRecord {
  static constexpr std::string_view kName = "tian_ti";
  std::map<int, int64_t> Holders;  // Rank to commander or player id.
  std::map<int64_t, LadderHolder> Standing;
  TORMELIX_FIELDS(Holders, Standing)
};

// What a rank's holder shows of itself.
struct LadderFace {
  std::string name;
  int level = 1;
  int headId = 1;
  int vip = 0;
};

// One request's view of the ladder, written back by `Keep`.
class Ladder {
 public:
  explicit Ladder(Context& context);

  void Keep();

  // Ranks the player at the first free rank if it has none yet.
  int Seat();
  std::optional<int> RankOf(int64_t holderId) const;
  std::optional<int64_t> HolderOf(int rank) const;

  LadderFace FaceOf(int rank);
  msg::tian_ti::RankMap MapFrom(int firstRank);
  // The holder's troop when it has one; none for a computer troop or a player without a defence.
  std::optional<TroopSaveData> TroopOf(int rank);
  int64_t CombatOf(int rank);
  LadderHolder& StandingOf(int64_t holderId) { return record_.Standing[holderId]; }

  // The attacker takes the defender's rank when it is better, and the defender the attacker's. Both are logged.
  void Duel(int64_t attackerId, int rank, bool attackerWins, int64_t time);

  void SetDefence(const BattleArray& troop);
  // The crew's attacks since the player last asked, and the evening's reward.
  void CatchUp();

 private:
  void swap(int firstRank, int secondRank, int64_t time);
  void log(int64_t holderId, int64_t otherId, int otherRank, bool otherAttacked, int levelUp, int64_t time);
  void reward();
  const Commander* commanderAt(int rank) const;

  Context& context_;
  World& world_;
  LadderRecord record_;
  std::map<int64_t, int> rankOf_;
};

// The player's defence as another player meets it: its heroes' records as they are now, without their ids.
TroopSaveData DefenceOf(const UserSaveData& save, const BattleArray& troop);

}  // namespace tormelix::server
