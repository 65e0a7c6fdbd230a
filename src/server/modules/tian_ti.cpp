// Server module TIAN_TI: the ladder. Five challenges a day, each at a better rank and none during the cooldown that
// the last one started; a win swaps the two ranks.
#include "content/messages/tian_ti.h"

#include "content/rules/ladder.h"
#include "content/rules/open_levels.h"
#include "content/tables/user_table.h"
#include "content/tables/vip_table.h"
#include "server/ladder/ladder.h"
#include "server/modules/modules.h"
#include "server/player/stock.h"
#include "server/player/tally.h"

namespace tormelix::server {
namespace {

using namespace msg::tian_ti;

// Loads the day's counters and brings them up to the present. The result is a copy, so a handler
// that changes it must pass it to context.Keep.
LadderDay today(const Context& context) {
  LadderDay day = context.Load<LadderDay>();
  const int64_t dayBegin = context.clock.DayBegin(context.now);
  // A clock put back goes on with the later day's challenges.
  if (day.Day < dayBegin) {
    // Only the two daily counters start over. The duel under way and LastDuelId stay, so a battle
    // begun before midnight can still be reported after it.
    day.Day = dayBegin;
    day.FightTimes = day.ResetTimes = 0;
  }
  // A clock put back keeps the cooldown to its length.
  day.CooldownEnd = std::min(day.CooldownEnd, context.now + LADDER::kCooldownSeconds);
  return day;
}

// Seconds until the next challenge, never below 0: an end of 1000 gives 60 at 940, and 0 at 1005.
int countdownOf(const LadderDay& day, int64_t now) {
  return static_cast<int>(std::max<int64_t>(day.CooldownEnd - now, 0));
}

// The ladder as the player finds it: ranked, with what has happened since it last looked.
Ladder open(Context& context) {
  Require(OPEN_LEVELS::IsOpen(context.tables, OPEN_LEVELS::kLadder, context.save.Level), "等级不足，无法进入天梯");
  Ladder ladder(context);
  // Must come before any use of RankOf that is not checked: the handlers dereference the player's
  // rank right after open. Neither this call nor CatchUp is stored here, so the callers finish
  // with ladder.Keep.
  ladder.Seat();
  ladder.CatchUp();
  return ladder;
}

RequestRankInfo::Reply rankInfo(const RequestRankInfo&, Context& context) {
  // Asked here as well because open would refuse the request with an error, while this screen
  // answers a low level with a plain ok = false.
  if (!OPEN_LEVELS::IsOpen(context.tables, OPEN_LEVELS::kLadder, context.save.Level)) return {.ok = false};
  Ladder ladder = open(context);
  const int own = *ladder.RankOf(context.save.Id);
  const LadderDay day = today(context);
  RequestRankInfo::Reply reply{.ok = true,
                               .RankInfoMap = ladder.MapFrom(LADDER::FirstRankOnMap(own)),
                               .SelfRank = own,
                               .resetTimes = day.ResetTimes,
                               .countdown = countdownOf(day, context.now),
                               .fightTimes = day.FightTimes};
  ladder.Keep();
  // Stored even though nothing was fought, since today may have begun a new day or shortened the
  // cooldown.
  context.Keep(day);
  return reply;
}

// Reads the ladder from rank 1 without open: there is no level check, the player is not seated,
// and nothing is kept.
RequestTopRankInfo::Reply topRankInfo(const RequestTopRankInfo&, Context& context) {
  Ladder ladder(context);
  return {.RankInfoMap = ladder.MapFrom(1)};
}

RequestRankInfoN::Reply rankInfoN(const RequestRankInfoN& request, Context& context) {
  if (request.rank < 1) return {};
  Ladder ladder(context);
  const LadderFace face = ladder.FaceOf(request.rank);
  const std::optional<int64_t> holder = ladder.HolderOf(request.rank);
  // A rank that nobody holds still has a face, but no standing, so an empty one supplies its wins
  // and losses.
  const LadderHolder standing = holder ? ladder.StandingOf(*holder) : LadderHolder{};
  RequestRankInfoN::Reply reply{.ok = true,
                                .UserInfo = msg::tian_ti::UserInfo{.Name = face.name,
                                                                   .Level = face.level,
                                                                   .Combat = ladder.CombatOf(request.rank),
                                                                   .HeadId = face.headId,
                                                                   .WinTimes = standing.WinTimes,
                                                                   .LoseTimes = standing.LoseTimes}};
  reply.TroopSaveData = ladder.TroopOf(request.rank);
  // A player who has set no defence is defended by the computer troop of its bracket.
  if (!reply.TroopSaveData) reply.BattleId = LADDER::ComputerBattleOf(context.tables.Get<TianTiTable>(), request.rank);
  return reply;
}

// The defence as the player may field it, its star skills at the grades that the player has. A grade above the
// player's own is refused.
BattleArray troopOf(const Context& context, const BattleArray& formation,
                    const std::map<int, std::pair<int, int>>& starSkills) {
  std::map<int, int> idBySlot;
  // The request pairs each skill's id with a grade. Only the id is passed on, so {1: (205, 3)}
  // becomes {1: 205}, and FieldStarSkills supplies the grade.
  for (const auto& [slot, skill] : starSkills) idBySlot[slot] = skill.first;
  BattleArray troop{.RoleIdMap = formation.RoleIdMap, .StarSkillMap = FieldStarSkills(context, idBySlot)};
  for (const auto& [slot, skill] : starSkills) {
    // The grade asked for is compared, not copied: if the player has grade 4, a request for 3
    // passes and the troop still fields 4, while 5 is refused.
    Require(skill.second <= troop.StarSkillMap.at(slot).second, "星技等级不足");
  }
  return troop;
}

GetTroop::Reply getTroop(const GetTroop&, Context& context) {
  Ladder ladder(context);
  return {.Troop = ladder.StandingOf(context.save.Id).Troop};
}

SetTroop::Reply setTroop(const SetTroop& request, Context& context) {
  CheckFormation(context, request.battleArray);
  Require(!request.battleArray.RoleIdMap.empty(), "防守阵容不能为空");
  // Built before open, so a refused formation or skill leaves the ladder alone.
  const BattleArray troop = troopOf(context, request.battleArray, request.starSkillMap);
  Ladder ladder = open(context);
  ladder.SetDefence(troop);
  ladder.Keep();
  return {.ok = true};
}

// Registers a challenge and tells the client whom it fights. The ranks stay as they are until
// fightResult receives the outcome for the id given here.
RequestFightWithRankN::Reply fightWithRankN(const RequestFightWithRankN& request, Context& context) {
  CheckFormation(context, request.battleArray);
  Ladder ladder = open(context);
  LadderDay day = today(context);
  const int own = *ladder.RankOf(context.save.Id);
  Require(day.FightTimes < LADDER::kFightTimes, "挑战次数已用完！");
  Require(countdownOf(day, context.now) == 0, "挑战冷却中，请稍后再来！");
  // A smaller number is a better rank: from rank 40 the targets are 1 to 39, and rank 1 has none
  // left to challenge.
  Require(request.rank >= 1 && request.rank < own, "您不能挑战排名低于您的舰队。");

  // The attempt and the cooldown are charged at the start, so a battle that is never reported
  // still uses them up.
  ++day.FightTimes;
  day.CooldownEnd = context.now + LADDER::kCooldownSeconds;
  // The counter only grows here, so ids do not repeat: after 7 the duel gets 8. Starting another
  // duel replaces the open id, and a late result for the earlier one no longer matches.
  day.DuelId = ++day.LastDuelId;
  // Remembered here because fightResult takes the opponent's rank from this record, not from the
  // client's report.
  day.DuelRank = request.rank;
  context.Keep(day);
  Tally(context, Deed::LadderChallenge);

  RequestFightWithRankN::Reply reply{.ok = true, .BattleDId = *day.DuelId};
  reply.TroopSaveData = ladder.TroopOf(request.rank);
  // The reply carries either the holder's own troop or the id of a computer battle, by the same
  // rule as rankInfoN.
  if (!reply.TroopSaveData) reply.BattleId = LADDER::ComputerBattleOf(context.tables.Get<TianTiTable>(), request.rank);
  ladder.Keep();
  return reply;
}

// The battle was the client's to fight, so its outcome is believed; but only once, and only for the duel under way.
SendFightResult::Reply fightResult(const SendFightResult& request, Context& context) {
  Ladder ladder = open(context);
  LadderDay day = today(context);
  Require(day.DuelId && *day.DuelId == request.battleDId, "没有这场挑战");
  // Read after open has caught up and before the duel is settled, so the difference between
  // OldRank and SelfRank comes from this duel alone.
  const int oldRank = *ladder.RankOf(context.save.Id);
  ladder.Duel(context.save.Id, day.DuelRank, request.win, context.now);
  // Without this the same report would pass the check above again and the duel would be settled
  // twice.
  day.DuelId.reset();
  context.Keep(day);
  if (request.win) Tally(context, Deed::LadderWin);

  // Asked for again, because a win has just moved the player.
  const int own = *ladder.RankOf(context.save.Id);
  // The best rank reached; 0 is none yet.
  auto& best = context.save.AccumulationNumbericalArray["GetTiantiRank"];
  // Lower is better, hence min: a best of 30 becomes 25 on reaching rank 25 and stays 30 at rank
  // 40. Without the test for 0, the initial 0 would win every comparison.
  best = best > 0 ? std::min<int64_t>(best, own) : own;
  SendFightResult::Reply reply{.Win = request.win,
                               .SelfRank = own,
                               .OldRank = oldRank,
                               .RankInfoMap = ladder.MapFrom(LADDER::FirstRankOnMap(own)),
                               .resetTimes = day.ResetTimes,
                               .countdown = countdownOf(day, context.now),
                               .fightTimes = day.FightTimes};
  ladder.Keep();
  return reply;
}

ResetCountdown::Reply resetCountdown(const ResetCountdown&, Context& context) {
  LadderDay day = today(context);
  // An expired cooldown is clear already, and costs nothing.
  if (countdownOf(day, context.now) == 0) return {.refreshResult = true};
  Require(VipAllowance(context, VIPFunc::TiantiReset) > 0, "VIP等级不足");
  const int price = context.tables.Get<TianTiTable>().ClearCooldownCost();
  // Too little currency is answered with false rather than an error, and nothing has been changed
  // by then.
  if (context.save.AmountOf(ResourceType::mRESOURCE_TYPE_SPAR) < price) return {.refreshResult = false};
  Pay(context, ResourceType::mRESOURCE_TYPE_SPAR, price);
  // Lifts the wait only; the challenges already used today stay used.
  day.CooldownEnd = 0;
  context.Keep(day);
  return {.refreshResult = true};
}

BuyFightTimes::Reply buyFightTimes(const BuyFightTimes&, Context& context) {
  LadderDay day = today(context);
  Require(day.ResetTimes < VipAllowance(context, VIPFunc::TiantiReload), "今日天梯购买次数已用完！");
  // The table counts purchases from 1, so with none made today the price is that of entry 1, and
  // the third purchase takes entry 3.
  const int price = context.tables.Get<UserTable>().BuyTianTiTimes.At(day.ResetTimes + 1).Cash;
  if (context.save.AmountOf(ResourceType::mRESOURCE_TYPE_SPAR) < price) return {.refreshResult = false};
  Pay(context, ResourceType::mRESOURCE_TYPE_SPAR, price);
  ++day.ResetTimes;
  // Sets the used challenges back to 0 instead of adding to a limit, so the full kFightTimes is
  // available again, and the line below lets the next one start at once.
  day.FightTimes = 0;
  day.CooldownEnd = 0;
  context.Keep(day);
  return {.refreshResult = true};
}

RequestRecord::Reply requestRecord(const RequestRecord&, Context& context) {
  // Below the opening level the list is simply empty; open would raise an error instead.
  if (!OPEN_LEVELS::IsOpen(context.tables, OPEN_LEVELS::kLadder, context.save.Level)) return {};
  Ladder ladder = open(context);
  RequestRecord::Reply reply{.RecordList = ladder.StandingOf(context.save.Id).Records};
  // Keeps what open has seated and caught up, though the player only asked to read.
  ladder.Keep();
  return reply;
}

}  // namespace

// Brings a ranked player's ladder up to date outside the ladder's own requests. It does nothing
// without a world or below the opening level.
void CatchUpLadder(Context& context) {
  if (!context.world || !OPEN_LEVELS::IsOpen(context.tables, OPEN_LEVELS::kLadder, context.save.Level)) return;
  Ladder ladder(context);
  // Seat is not called here, so a player who has not yet entered the ladder stays without a rank.
  if (!ladder.RankOf(context.save.Id)) return;
  ladder.CatchUp();
  ladder.Keep();
}

void AddTianTiHandlers(Handlers& handlers) {
  handlers.Add(rankInfo);
  handlers.Add(topRankInfo);
  handlers.Add(rankInfoN);
  handlers.Add(getTroop);
  handlers.Add(setTroop);
  handlers.Add(fightWithRankN);
  handlers.Add(fightResult);
  handlers.Add(resetCountdown);
  handlers.Add(buyFightTimes);
  handlers.Add(requestRecord);
}

}  // namespace tormelix::server
