// Server module TRIAL. A zone is won a few times a day; the start takes the energy, and a reported win counts only
// for the zone that was started last. The counts start over at midnight.
#include "content/messages/trial.h"

#include <fmt/format.h>

#include "content/rules/battle_report.h"
#include "content/tables/reward_table.h"
#include "content/tables/trial_table.h"
#include "server/modules/modules.h"
#include "server/player/pools.h"
#include "server/player/rewards.h"
#include "server/player/stock.h"
#include "server/player/tally.h"

namespace tormelix::server {
namespace {

using namespace msg::trial;

struct TrialLedger {
  static constexpr std::string_view kName = "trial";
  int64_t day = 0;      // Whose wins `wins` holds.
  int64_t readDay = 0;  // The day that the client last read.
  std::map<int, int> wins;
  int startedZone = 0;  // None once its result is in.
  TORMELIX_FIELDS(day, readDay, wins, startedZone)
};

TrialLedger loadLedger(Context& context) {
  TrialLedger ledger = context.Load<TrialLedger>();
  // A clock put back goes on with the later day's record.
  if (const int64_t today = context.clock.DayBegin(context.now); ledger.day < today) {
    // A battle begun before midnight is still reported: it counts for the new day, and its reply tells of the turn.
    ledger = {.day = today, .readDay = ledger.readDay, .startedZone = ledger.startedZone};
  }
  return ledger;
}

std::vector<int> openZones(const Context& context) { return OpenTrialZones(context.clock.ToLocal(context.now)); }

// Whether the client still holds another day's record; it holds today's from now on.
bool turnsTheDay(TrialLedger& ledger) { return std::exchange(ledger.readDay, ledger.day) != ledger.day; }

const TrialZoneRow& zoneRow(const Context& context, int zoneId) {
  const TrialZoneRow* zone = context.tables.Get<TrialTable>().Zone.Find(zoneId);
  Require(zone, "没有这个试炼");
  return *zone;
}

GetTrialUserData::Reply getTrialUserData(const GetTrialUserData&, Context& context) {
  TrialLedger ledger = loadLedger(context);
  turnsTheDay(ledger);
  GetTrialUserData::Reply reply{.openTrial = openZones(context)};
  for (const int zoneId : reply.openTrial) reply.trialUserData[zoneId] = {.FinishTimes = ledger.wins[zoneId]};
  context.Keep(ledger);
  return reply;
}

SendFightStart::Reply sendFightStart(const SendFightStart& request, Context& context) {
  TrialLedger ledger = loadLedger(context);
  if (turnsTheDay(ledger)) {
    context.Keep(ledger);
    return {.refresh = true, .openTrial = openZones(context)};
  }
  const TrialZoneRow& zone = zoneRow(context, request.zoneId);
  Require(std::ranges::count(openZones(context), request.zoneId) > 0, "今日未开放");
  Require(context.save.Level >= zone.LevelOpen, "等级尚未达到要求！");
  Require(ledger.wins[request.zoneId] < zone.TimesLimit, "今天的次数已用完！");
  PayEnergy(context, zone.EnergyRequirement);
  ledger.startedZone = request.zoneId;
  context.Keep(ledger);
  return {.ok = true};
}

// The difficulty's items, and one of its pool where it has one.
TypedRewardMap rollReward(Context& context, const TrialDifficultyRow& row, int difficulty) {
  TypedRewardMap reward = WholeReward(context.tables, row.Reward);
  const std::string family = row.Reward.substr(0, row.Reward.find('.'));
  if (const std::string pool = fmt::format("{}.{}01", family, difficulty); FindReward(context.tables, pool)) {
    const Prize prize = RollPool(context, pool);
    reward.item[prize.typeId] += prize.count;
  }
  return reward;
}

void recordStars(UserSaveData& save, int zoneId, int difficulty, int stars) {
  auto& record = save.PlanetArray.trial[zoneId];
  if (!std::holds_alternative<StarRecords::Stars>(record)) record = StarRecords::Stars();
  int& best = std::get<StarRecords::Stars>(record)[difficulty];
  best = std::max(best, stars);
}

SendFightResult::Reply sendFightResult(const SendFightResult& request, Context& context) {
  TrialLedger ledger = loadLedger(context);
  Require(request.win && ledger.startedZone == request.zoneId && request.zoneId != 0, "没有进行中的试炼");
  const TrialZoneRow& zone = zoneRow(context, request.zoneId);
  const TrialDifficultyRow* row = context.tables.Get<TrialTable>().FindDifficulty(request.zoneId, request.difficulty);
  Require(row && context.save.Level >= row->LevelOpen, "等级尚未达到要求！");
  Require(IsReportBelievable(context.save.Role, request.aliveList, request.deadList), kInvalidReportText);

  SendFightResult::Reply reply{.refresh = turnsTheDay(ledger)};
  if (reply.refresh) reply.openTrial = openZones(context);
  ledger.startedZone = 0;
  reply.finishTimes = ++ledger.wins[request.zoneId];
  reply.fightLost = LostShare(request.aliveList.size(), request.deadList.size());
  reply.assess = StarsForLosses(reply.fightLost);
  reply.rewardMap = rollReward(context, *row, request.difficulty);
  reply.userExp = zone.EnergyRequirement;
  Grant(context, reply.rewardMap);
  Grant(context, {.teamExp = reply.userExp});
  reply.grade = context.save.Level;
  recordStars(context.save, request.zoneId, request.difficulty, reply.assess);
  Tally(context, Deed::WinTrial);
  context.Keep(ledger);
  return reply;
}

}  // namespace

void AddTrialHandlers(Handlers& handlers) {
  handlers.Add(getTrialUserData);
  handlers.Add(sendFightStart);
  handlers.Add(sendFightResult);
}

}  // namespace tormelix::server
