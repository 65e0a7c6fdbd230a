// Server module DIPPER: a run through seven stars, each guarded by three troops of rising strength around the
// player's level, mostly the crew's and now and then a computer team. The crew's are chosen by their combat against
// what a commander of the player's level fields, so that a run is as fair at level 30 as at 60. A star is taken only
// after the one before it, once that one's box is open; a box opens once. The restarts used start over at midnight; the
// run does not.
#include "content/messages/dipper.h"

#include <fmt/format.h>

#include "content/rules/battle_report.h"
#include "content/rules/dipper.h"
#include "content/rules/open_levels.h"
#include "content/rules/role_stats.h"
#include "content/tables/chart_table.h"
#include "content/tables/dipper_table.h"
#include "content/tables/reward_table.h"
#include "content/tables/team_table.h"
#include "server/game/world.h"
#include "server/modules/modules.h"
#include "server/player/pools.h"
#include "server/player/rewards.h"
#include "server/player/tally.h"

namespace tormelix::server {
namespace {

using namespace msg::dipper;

constexpr int kEntries = kStars * kTroopsPerStar;
constexpr int kComputerHeads = 24;
// The places of the computer teams in the run: one in stars 2, 4 and 6.
constexpr bool isComputerEntry(int index) { return index % 7 == 3; }

struct DipperLedger {
  static constexpr std::string_view kName = "dipper";
  int64_t day = 0;      // Whose restarts `resetNum` counts.
  int64_t readDay = 0;  // The day that the client last read.
  int resetNum = 0;
  int starId = 0;
  bool openBox = false;
  std::vector<DipperEnemyData> enemyList;
  TORMELIX_FIELDS(day, readDay, resetNum, starId, openBox, enemyList)
};

const DipperTable& table(const Context& context) { return context.tables.Get<DipperTable>(); }

// What a commander of about that level fields: the median combat of the crew's commanders of that level, or of the
// nearest levels that have some.
int64_t usualCombat(const Crew& crew, int level) {
  constexpr size_t kEnough = 5;
  std::vector<int64_t> combats;
  for (int reach = 0; combats.size() < kEnough && reach <= kHighestCommanderLevel; ++reach) {
    combats.clear();
    for (const Commander& commander : crew.ByStrength()) {
      if (std::abs(commander.level - level) <= reach) combats.push_back(commander.combat);
    }
  }
  Assert(!combats.empty(), "the crew has no commanders");
  std::ranges::nth_element(combats, combats.begin() + static_cast<ptrdiff_t>(combats.size() / 2));
  return combats[combats.size() / 2];
}

// A star's three troops fight the player's one fleet in turn, so each is well below what a player of that level
// fields: together the first star's are a fight that such a player usually wins, and the last star's one that he
// usually loses. The share rises evenly from the run's first troop to its last.
constexpr double kFirstShare = 0.5;
constexpr double kLastShare = 0.95;
double strengthShare(int index) { return kFirstShare + (kLastShare - kFirstShare) * index / (kEntries - 1); }

// For each target, in order, a commander whose combat is among the few nearest it, none twice.
std::vector<const Commander*> picksNear(Context& context, const std::vector<int64_t>& targets) {
  constexpr size_t kChoices = 4;
  std::vector<const Commander*> weakestFirst;
  for (const Commander& commander : context.GetWorld().GetCrew().ByStrength()) weakestFirst.push_back(&commander);
  std::ranges::reverse(weakestFirst);
  std::vector<const Commander*> picks;
  for (const int64_t target : targets) {
    std::vector<const Commander*> near;
    const auto at = std::ranges::lower_bound(weakestFirst, target, {}, &Commander::combat);
    // The nearest that are not yet picked lie within twice as many on either side.
    const auto from = at - std::min<ptrdiff_t>(at - weakestFirst.begin(), kChoices * 2);
    const auto to = at + std::min<ptrdiff_t>(weakestFirst.end() - at, kChoices * 2);
    for (auto candidate = from; candidate != to; ++candidate) {
      if (std::ranges::find(picks, *candidate) == picks.end()) near.push_back(*candidate);
    }
    if (near.empty()) continue;
    const auto distance = [&](const Commander* commander) { return std::abs(commander->combat - target); };
    std::ranges::sort(near, {}, distance);
    near.resize(std::min(near.size(), kChoices));
    picks.push_back(near[static_cast<size_t>(context.random.Between(0, static_cast<int>(near.size()) - 1))]);
  }
  return picks;
}

// A planet's team of the campaign's latest chapter open at that level, under a made-up name.
DipperEnemyData computerEntry(Context& context, int level) {
  const ChartTable& chart = context.tables.Get<ChartTable>();
  int chapter = chart.Chapter.begin()->first;
  for (const auto& [id, row] : chart.Chapter) {
    if (row.LevelLimit <= level) chapter = id;
  }
  std::vector<int> battles;
  for (const auto& [planetId, planet] : chart.Planet) {
    const std::optional<int> chapterOf = chart.GetChapterIdByProgress(planetId);
    if (chapterOf == chapter && planet.Normal.BattleId) battles.push_back(*planet.Normal.BattleId);
  }
  Assert(!battles.empty(), fmt::format("chapter {} has no battles", chapter));
  const BattleId battle = battles[context.random.Between(0, static_cast<int>(battles.size()) - 1)];
  int teamLevel = 1;
  for (const auto& [cell, member] :
       GetTeamMembers(context.tables, context.tables.Get<BattleTable>().GetBattleTeamId(battle))) {
    teamLevel = std::max(teamLevel, member.data->Level);
  }
  const std::string name = ComposeName([&](int count) { return context.random.Between(0, count - 1); });
  return {.BattleId = battle,
          .UserInfo = {.Name = name, .Level = teamLevel, .HeadId = context.random.Between(1, kComputerHeads)}};
}

std::vector<DipperEnemyData> makeEnemies(Context& context) {
  const int level = context.save.Level;
  const auto usual = static_cast<double>(usualCombat(context.GetWorld().GetCrew(), level));
  std::vector<int64_t> targets;
  for (int index = 0; index < kEntries; ++index) {
    if (!isComputerEntry(index)) targets.push_back(std::llround(usual * strengthShare(index)));
  }
  std::vector<const Commander*> picks = picksNear(context, targets);
  // Draws among near ones may cross: the run still rises.
  std::ranges::stable_sort(picks, {}, &Commander::combat);
  std::vector<DipperEnemyData> enemies;
  size_t next = 0;
  for (int index = 0; index < kEntries; ++index) {
    const int star = index / kTroopsPerStar + 1;
    if (isComputerEntry(index) || next >= picks.size()) {
      enemies.push_back(computerEntry(context, level - 4 + star));
      continue;
    }
    const Commander& commander = *picks[next++];
    enemies.push_back({.TroopSaveData = commander.troop,
                       .UserInfo = {.Name = commander.name, .Level = commander.level, .HeadId = commander.headId}});
  }
  return enemies;
}

// The run as the player finds it: the day's restarts, and troops for a run that has none. A clock put back keeps the
// later day's restarts.
DipperLedger loadRun(Context& context) {
  Require(OPEN_LEVELS::IsOpen(context.tables, OPEN_LEVELS::kDipper, context.save.Level), "等级不足，北斗七星尚未开启");
  DipperLedger run = context.Load<DipperLedger>();
  if (const int64_t today = context.clock.DayBegin(context.now); run.day < today) {
    run.day = today;
    run.resetNum = 0;
  }
  if (run.enemyList.size() != kEntries) run.enemyList = makeEnemies(context);
  return run;
}

// Whether the client still holds another day's count; it holds today's from now on.
bool turnsTheDay(DipperLedger& run) { return std::exchange(run.readDay, run.day) != run.day; }

const DipperStarRow& starRow(const Context& context, int starId) {
  const DipperStarRow* star = table(context).Star.Find(starId);
  Require(star, "没有这颗星");
  return *star;
}

RequestInitData::Reply requestInitData(const RequestInitData&, Context& context) {
  DipperLedger run = loadRun(context);
  turnsTheDay(run);
  context.Keep(run);
  return {
      .ok = true, .starId = run.starId, .openBox = run.openBox, .enemyList = run.enemyList, .resetNum = run.resetNum};
}

OccupyStar::Reply occupyStar(const OccupyStar& request, Context& context) {
  DipperLedger run = loadRun(context);
  starRow(context, request.starId);
  Require(request.starId == run.starId + 1, "请按顺序攻占北斗七星");
  Require(run.starId == 0 || run.openBox, "请先开启宝箱");
  Require(IsReportBelievable(context.save.Role, request.aliveList, request.deadList), kInvalidReportText);

  OccupyStar::Reply reply{.ok = true, .refresh = turnsTheDay(run)};
  if (reply.refresh) reply.resetNum = run.resetNum;
  reply.fightLost = LostShare(request.aliveList.size(), request.deadList.size());
  reply.star = StarsForLosses(reply.fightLost);
  run.starId = request.starId;
  run.openBox = false;
  int& best = context.save.PlanetArray.dipper[request.starId];
  best = std::max(best, reply.star);
  Tally(context, Deed::WinDipperStar);
  context.Keep(run);
  return reply;
}

// Gas and the star's items by its reward, its coins, and one draw of its box's pool: later stars draw richer ones.
TypedRewardMap boxReward(Context& context, const DipperStarRow& star) {
  TypedRewardMap reward = WholeReward(context.tables, star.Reward);
  for (const int item : star.ItemIds()) reward.item[item] = std::max(reward.item[item], 1);
  if (star.Credits) reward.resource[table(context).Config.ResourceType.Value] += *star.Credits;
  // The box's draw is the member 10000 above the star's reward: "beidou.10101" draws by "beidou.20101".
  const size_t dot = star.Reward.find('.');
  const std::string draw =
      fmt::format("{}.{}", star.Reward.substr(0, dot), std::stoi(star.Reward.substr(dot + 1)) + 10000);
  if (FindReward(context.tables, draw)) {
    const Prize prize = RollChoice(context, draw);
    reward.item[prize.typeId] += prize.count;
  }
  return reward;
}

OpenBox::Reply openBox(const OpenBox& request, Context& context) {
  DipperLedger run = loadRun(context);
  Require(run.starId > 0 && request.starId == run.starId, "这颗星还没有占领");
  Require(!run.openBox, "宝箱已经开启过了");
  OpenBox::Reply reply{
      .ok = true, .rewardMap = boxReward(context, starRow(context, run.starId)), .refresh = turnsTheDay(run)};
  if (reply.refresh) reply.resetNum = run.resetNum;
  Grant(context, reply.rewardMap);
  run.openBox = true;
  context.Keep(run);
  return reply;
}

Restart::Reply restart(const Restart&, Context& context) {
  DipperLedger run = loadRun(context);
  const bool refresh = turnsTheDay(run);
  Require(DIPPER_RULES::LeftResets(context.tables.Get<DipperTable>(), context.tables.Get<VipTable>(),
                                   context.save.VipLevel, run.resetNum) > 0,
          "今日重置次数已用完！");
  ++run.resetNum;
  run.starId = 0;
  run.openBox = false;
  run.enemyList = makeEnemies(context);
  context.Keep(run);
  return {.ok = true,
          .dipperData = DipperData{.starId = 0, .openBox = false, .enemyList = run.enemyList, .resetNum = run.resetNum},
          .refresh = refresh};
}

}  // namespace

void AddDipperHandlers(Handlers& handlers) {
  handlers.Add(requestInitData);
  handlers.Add(occupyStar);
  handlers.Add(openBox);
  handlers.Add(restart);
}

}  // namespace tormelix::server
