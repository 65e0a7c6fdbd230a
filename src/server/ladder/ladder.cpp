/*
 * Decides who holds which rank and what each fight changes. Holders maps ranks to holders and
 * rankOf_ is its inverse, so every change of seat has to touch both; a rank without a holder is
 * played by a computer troop that follows from the rank. CatchUp goes through the hours since the
 * last look, lets commanders from below attack by way of Duel, and then posts the evening's reward
 * from the ranks remembered for the player. Changes of rank stay in memory until Keep writes the
 * record.
 */
#include "server/ladder/ladder.h"

#include <fmt/format.h>

#include <cmath>

#include "content/rules/ladder.h"
#include "content/rules/role_stats.h"
#include "content/tables/team_table.h"
#include "server/player/post.h"
#include "server/player/tally.h"

namespace tormelix::server {
namespace {

constexpr int kHour = 3600;
constexpr int kHoursCaughtUp = 24;      // A player away for longer finds only the last day's attacks.
constexpr double kAttackChance = 0.25;  // In an hour, that someone below attacks the player's defence.
constexpr int kFarthestAttacker = 20;   // Ranks below the player's.
constexpr size_t kRanksRemembered = 8;
constexpr int kComputerHeads = 24;

// When the crew last looked at the player's ladder, and which evening was last rewarded.
struct LadderWatch {
  static constexpr std::string_view kName = "ladder_watch";
  // A count of whole hours, the clock's seconds divided by kHour, while RewardedEvening is an
  // instant in seconds.
  int64_t CheckedHour = 0;
  int64_t RewardedEvening = 0;
  TORMELIX_FIELDS(CheckedHour, RewardedEvening)
};

// The latest reward hour that is not after `now`. With a reward hour of 21, 20:59 gives
// yesterday's 21:00 and 21:00 sharp gives today's.
int64_t lastEvening(const Clock& clock, int64_t now) {
  const int64_t today = clock.DayBegin(now) + LADDER::kRewardHour * kHour;
  return today <= now ? today : clock.DayBegin(today - 24 * kHour) + LADDER::kRewardHour * kHour;
}

}  // namespace

// Joins the chosen places with the save's present records, so a defence grows with its roles. A
// role or skill that the save does not have is left out, and its place stays empty.
TroopSaveData DefenceOf(const UserSaveData& save, const BattleArray& troop) {
  TroopSaveData defence;
  for (const auto& [cell, typeId] : troop.RoleIdMap) {
    const auto owned = save.Role.find(typeId);
    if (owned == save.Role.end()) continue;
    defence.RoleSaveDataMap[typeId] = LADDER::DefenderRecordOf(owned->second);
    defence.RoleTroopMap[cell] = typeId;
  }
  for (const auto& [slot, skill] : troop.StarSkillMap) {
    const auto grade = save.StarSkillGrades.find(skill.first);
    // The grade comes from the save; the one that the troop carries is not used.
    if (grade != save.StarSkillGrades.end()) defence.PlanetSkillMap[slot] = {skill.first, grade->second};
  }
  return defence;
}

Ladder::Ladder(Context& context) : context_(context), world_(context.GetWorld()), record_(world_.Load<LadderRecord>()) {
  // An empty record means a new ladder: the crew takes ranks 1, 2, 3 and so on in the order of
  // ByStrength.
  if (record_.Holders.empty()) {
    for (int rank = 1; const Commander& commander : world_.GetCrew().ByStrength()) {
      record_.Holders[rank++] = commander.id;
    }
  }
  for (const auto& [rank, holderId] : record_.Holders) rankOf_[holderId] = rank;
}

// Seat, Duel and CatchUp do not call this themselves, so whoever uses them has to call it
// afterwards for the new ranks to last.
void Ladder::Keep() { world_.Keep(record_); }

int Ladder::Seat() {
  // A player who already has a rank keeps it, so calling this again changes nothing.
  if (const std::optional<int> rank = RankOf(context_.save.Id)) return *rank;
  int rank = 1;
  // Finds the lowest free rank, which relies on Holders running in rising order: with 1, 2 and 4
  // held it stops at 3, with 1 to 3 held it gives 4.
  for (const auto& [held, holderId] : record_.Holders) {
    if (held != rank) break;
    ++rank;
  }
  record_.Holders[rank] = context_.save.Id;
  rankOf_[context_.save.Id] = rank;
  // The first entry of the rank history, without which reward would find no rank for a player who
  // has not fought yet.
  StandingOf(context_.save.Id).Ranks.emplace_back(context_.now, rank);
  return rank;
}

std::optional<int> Ladder::RankOf(int64_t holderId) const {
  const auto found = rankOf_.find(holderId);
  return found == rankOf_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<int64_t> Ladder::HolderOf(int rank) const {
  const auto found = record_.Holders.find(rank);
  return found == record_.Holders.end() ? std::nullopt : std::optional(found->second);
}

// Null both for a rank that nobody holds and for one that a player holds; callers tell the two
// apart with HolderOf.
const Commander* Ladder::commanderAt(int rank) const {
  const std::optional<int64_t> holder = HolderOf(rank);
  return holder ? world_.GetCrew().Find(*holder) : nullptr;
}

LadderFace Ladder::FaceOf(int rank) {
  if (const Commander* commander = commanderAt(rank)) {
    return {commander->name, commander->level, commander->headId, commander->vip};
  }
  if (const std::optional<int64_t> holder = HolderOf(rank)) {
    // The player's own save is taken from the context, since this request may have changed it
    // after it was stored.
    const UserSaveData other = *holder == context_.save.Id ? context_.save : world_.LoadSave(*holder);
    return {other.NickName, other.Level, other.HeadId.value_or(1), other.VipLevel};
  }
  // A computer troop is named by its rank, so that it keeps its name for as long as it holds it.
  Random random(world_.GetCrew().GetSeed() ^ static_cast<uint64_t>(rank) * 0xbf58476d1ce4e5b9ULL);
  const std::string name = ComposeName([&](int count) { return random.Between(0, count - 1); });
  // A computer troop shows the highest level in its battle's team, and at least 1.
  int level = 1;
  const BattleId battle = LADDER::ComputerBattleOf(context_.tables.Get<TianTiTable>(), rank);
  for (const auto& [cell, member] :
       GetTeamMembers(context_.tables, context_.tables.Get<BattleTable>().GetBattleTeamId(battle))) {
    level = std::max(level, member.data->Level);
  }
  // Heads run from 1 to kComputerHeads: rank 23 gets 24, and rank 24 starts again at 1.
  return {name, level, 1 + rank % kComputerHeads, 0};
}

msg::tian_ti::RankMap Ladder::MapFrom(int firstRank) {
  msg::tian_ti::RankMap map;
  for (int rank = firstRank; rank < firstRank + LADDER::kPlanetCount; ++rank) {
    const LadderFace face = FaceOf(rank);
    map[rank] = {.Name = face.name, .Level = face.level, .HeadId = face.headId};
  }
  return map;
}

// Nothing for a rank without a holder and also for a player who has set no defence; in both cases
// CombatOf falls back on the rank's computer battle.
std::optional<TroopSaveData> Ladder::TroopOf(int rank) {
  if (const Commander* commander = commanderAt(rank)) return commander->troop;
  const std::optional<int64_t> holder = HolderOf(rank);
  if (!holder) return std::nullopt;
  const std::optional<BattleArray>& troop = StandingOf(*holder).Troop;
  if (!troop) return std::nullopt;
  const UserSaveData other = *holder == context_.save.Id ? context_.save : world_.LoadSave(*holder);
  return DefenceOf(other, *troop);
}

int64_t Ladder::CombatOf(int rank) {
  if (const std::optional<TroopSaveData> troop = TroopOf(rank)) return TroopCombat(context_.tables, *troop);
  const BattleId battle = LADDER::ComputerBattleOf(context_.tables.Get<TianTiTable>(), rank);
  int64_t combat = 0;
  for (const auto& [cell, member] :
       GetTeamMembers(context_.tables, context_.tables.Get<BattleTable>().GetBattleTeamId(battle))) {
    combat += CombatPower(context_.tables, *member.data);
  }
  return combat;
}

void Ladder::swap(int firstRank, int secondRank, int64_t time) {
  // Both holders are read before either rank is erased, or the exchange would lose them.
  const std::optional<int64_t> first = HolderOf(firstRank);
  const std::optional<int64_t> second = HolderOf(secondRank);
  record_.Holders.erase(firstRank);
  record_.Holders.erase(secondRank);
  for (const auto& [holder, rank] : {std::pair{first, secondRank}, std::pair{second, firstRank}}) {
    // One side may be empty. A player at 12 who takes an unheld 7 leaves 12 without a holder, and
    // so to a computer troop.
    if (!holder) continue;
    record_.Holders[rank] = *holder;
    rankOf_[*holder] = rank;
    // The rank history serves the reward, which only players get. The oldest entry goes first.
    if (!Crew::IsCommanderId(*holder)) {
      auto& ranks = StandingOf(*holder).Ranks;
      ranks.emplace_back(time, rank);
      if (ranks.size() > kRanksRemembered) ranks.erase(ranks.begin());
    }
  }
}

void Ladder::log(int64_t holderId, int64_t otherId, int otherRank, bool otherAttacked, int levelUp, int64_t time) {
  if (Crew::IsCommanderId(holderId)) return;
  LadderFace face;
  // A commander is found by id, so otherRank matters only for the others.
  if (const Commander* commander = world_.GetCrew().Find(otherId)) {
    face = {commander->name, commander->level, commander->headId, commander->vip};
  } else {
    // Looks at the ladder as it is after any swap, so for a player otherRank has to be the rank
    // held now, not the one held when the fight began.
    face = FaceOf(otherRank);
  }
  auto& records = StandingOf(holderId).Records;
  records.push_back({.Name = face.name,
                     .Icon = face.headId,
                     .Level = face.level,
                     .Vip = {face.vip},
                     .IsAttacker = otherAttacked,
                     .LevelUp = levelUp,
                     .Time = time});
  if (records.size() > kLadderRecords) records.erase(records.begin());
}

void Ladder::Duel(int64_t attackerId, int rank, bool attackerWins, int64_t time) {
  const std::optional<int> attackerRank = RankOf(attackerId);
  const std::optional<int64_t> defenderId = HolderOf(rank);
  Assert(attackerRank.has_value(), "an attacker without a rank");
  // Only a win over a better rank, which is a smaller number, moves anyone. From 12, beating 7 is
  // a climb of 5, logged as 5 for the attacker and -5 for the defender; a defeat, or a win over
  // 15, gives 0 and leaves both in place.
  const int climb = attackerWins && rank < *attackerRank ? *attackerRank - rank : 0;
  if (climb > 0) swap(*attackerRank, rank, time);

  LadderHolder& attacker = StandingOf(attackerId);
  ++(attackerWins ? attacker.WinTimes : attacker.LoseTimes);
  // The defender is logged under the rank that it held, which the attacker may now hold.
  log(attackerId, defenderId.value_or(0), climb > 0 ? *attackerRank : rank, false, climb, time);
  // A rank without a holder has nobody to count the fight for or to keep a record of it.
  if (defenderId) {
    LadderHolder& defender = StandingOf(*defenderId);
    ++(attackerWins ? defender.LoseTimes : defender.WinTimes);
    log(*defenderId, attackerId, climb > 0 ? rank : *attackerRank, true, -climb, time);
  }
}

// Keeps only the choice of roles, cells and skills; DefenceOf reads their strength from the save
// each time it is needed.
void Ladder::SetDefence(const BattleArray& troop) { StandingOf(context_.save.Id).Troop = troop; }

void Ladder::CatchUp() {
  const std::optional<int> seated = RankOf(context_.save.Id);
  LadderWatch watch = context_.Load<LadderWatch>();
  const int64_t hour = context_.now / kHour;
  if (!seated) {
    // A player without a rank has nothing to catch up on. Moving both marks to the present keeps a
    // seat taken later from bringing attacks or a reward for the time before it.
    watch = {.CheckedHour = hour, .RewardedEvening = lastEvening(context_.clock, context_.now)};
    return context_.Keep(watch);
  }

  const uint64_t seed = world_.GetCrew().GetSeed() ^ static_cast<uint64_t>(context_.save.Id) * 0x94d049bb133111ebULL;
  // Last checked at hour 100, a look at hour 103 plays 101 to 103; a look at hour 200 plays only
  // 177 to 200, which is 24 hours.
  for (int64_t past = std::max(watch.CheckedHour + 1, hour - kHoursCaughtUp + 1); past <= hour; ++past) {
    // Each hour has its own seed, so its draws are the same whenever the player comes back and
    // however many hours are played at once.
    Random random(seed ^ static_cast<uint64_t>(past));
    if (!random.Chance(kAttackChance)) continue;
    // Read anew for each hour, since an attack in an earlier one may have moved the player down.
    const int own = *RankOf(context_.save.Id);
    const int from = own + random.Between(1, kFarthestAttacker);
    // The present hour is played as soon as it has begun, so the time is held back to now and no
    // fight lies in the future.
    const int64_t time = std::min(past * kHour + random.Between(0, kHour - 1), context_.now);
    const Commander* attacker = commanderAt(from);
    // Only commanders attack here; when a player or nobody stands at the drawn rank, the hour
    // passes without a fight.
    if (!attacker) continue;
    // The stronger wins more often, by the two troops' combat.
    const double attack = static_cast<double>(attacker->combat);
    const double defence = static_cast<double>(CombatOf(own));
    // A combat of 300 against 100 wins with a chance of 0.75. The lower bound of 1 avoids dividing
    // by zero when both are 0.
    Duel(attacker->id, own, random.Chance(attack / std::max(attack + defence, 1.0)), time);
  }
  watch.CheckedHour = std::max(watch.CheckedHour, hour);  // A clock put back fights no hour twice.
  // Has to come before reward, which loads the watch again and stores it with the new evening;
  // stored afterwards, this copy would put the old evening back.
  context_.Keep(watch);
  reward();
}

void Ladder::reward() {
  LadderWatch watch = context_.Load<LadderWatch>();
  const int64_t evening = lastEvening(context_.clock, context_.now);
  // After several evenings away only the latest is rewarded, and a clock put back rewards none
  // again.
  if (watch.RewardedEvening >= evening) return;
  watch.RewardedEvening = evening;
  // Marked before the rank is known, so an evening without a rank is settled too and not looked at
  // again.
  context_.Keep(watch);

  // The rank held at that moment, which later battles may have changed.
  std::optional<int> rank;
  // The last entry that is not after the evening wins: with rank 5 taken at 20:00 and rank 9 at
  // 21:30, a reward hour of 21:00 pays for rank 5.
  for (const auto& [time, held] : StandingOf(context_.save.Id).Ranks) {
    if (time <= evening) rank = held;
  }
  // Without an entry that early, as when the seat was taken after the evening, there is no post.
  if (!rank) return;
  const TianTiTable& table = context_.tables.Get<TianTiTable>();
  const TianTiRewardRow& prize = table.RangeReward.At(LADDER::BracketsOf(table, *rank).own);
  // Dated with the evening itself, however much later the player comes to collect it.
  Post(context_, {.Time = evening,
                  .Title = "天梯排名奖励",
                  .Sender = "天梯",
                  .Msg = fmt::format("今晚21:00，您的舰队在天梯中位列第{}名，特此奖励。", *rank),
                  .Item = prize.Item.value_or(ItemCounts{}),
                  .Resource = prize.Resource.value_or(ResourceAmounts{})});
}

}  // namespace tormelix::server
