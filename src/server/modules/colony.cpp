// Server module COLONY: the planets around the player's base. The client fights; the server believes the outcome of
// the attack that it announced last, once.
#include "content/messages/colony.h"

#include <cmath>

#include "content/rules/battle_report.h"
#include "content/rules/colony.h"
#include "content/rules/open_levels.h"
#include "content/tables/battle_table.h"
#include "content/tables/vip_table.h"
#include "server/colony/colony.h"
#include "server/game/world.h"
#include "server/modules/modules.h"
#include "server/player/rewards.h"
#include "server/player/stock.h"
#include "server/player/tally.h"

namespace tormelix::server {
namespace {

using namespace msg::colony;

// Each is multiplied by the planet's Grade: a planet of grade 3 gives 12 player experience, 6 to
// each fighter and, if an NPC held it, 150 gas.
constexpr int kExpPerGrade = 4;
constexpr int kHeroExpPerGrade = 2;
constexpr int kGasPerGrade = 50;  // Of an NPC's planet; a rival's yields its `gold`.

// The level gate of the handlers. Each of them changes the returned Colony in memory and must call
// Keep() before it answers.
Colony open(Context& context) {
  Require(OPEN_LEVELS::IsOpen(context.tables, OPEN_LEVELS::kColony, context.save.Level), "等级不足，无法进入星际远航");
  return Colony(context);
}

// The reference points into the record's EnemyMap, so it dies with the entry. A caller that erases
// or replaces the entry takes a copy instead, as occupyPlanet and changeEnemyUser do.
const ColonyEnemyData& enemyAt(Colony& colony, int planetId) {
  const auto found = colony.Record().EnemyMap.find(planetId);
  Require(found != colony.Record().EnemyMap.end(), "这颗星球不可攻占");
  return found->second;
}

// The client names star skills by id; they are resolved against the player's own context here, so
// that CheckFormation gets a complete array.
BattleArray battleArrayOf(const Context& context, const ColonyTroopData& troop) {
  return {.RoleIdMap = troop.RoleIdMap, .StarSkillMap = FieldStarSkills(context, troop.StarSkillIdMap)};
}

InitColonyData::Reply initData(const InitColonyData&, Context& context) {
  Colony colony = open(context);
  colony.Keep();
  return {.colonyData = colony.Record()};
}

ColonySyncData syncData(const SyncColonyData&, Context& context) {
  Colony colony = open(context);
  // The exchange hands the news over and leaves an empty set behind; once kept, the next sync does
  // not repeat it. The two fields set below are current values rather than news, so they are
  // filled in at each sync.
  ColonySyncData news = std::exchange(colony.Watch().News, {});
  news.saveGold = colony.Record().SaveGold;
  news.nextInvadeTime = colony.Record().NextInvadeTime;
  colony.Keep();
  return news;
}

RequestOccupyFight::Reply occupyFight(const RequestOccupyFight& request, Context& context) {
  Colony colony = open(context);
  // Called only for its check that the planet has an enemy; the result is not needed.
  enemyAt(colony, request.planetId);
  const BattleArray troop = battleArrayOf(context, request.troopData);
  CheckFormation(context, troop);
  Require(!troop.RoleIdMap.empty(), "出战阵容不能为空");
  // There is room for one announced fight: announcing planet 7 after planet 5 makes a report on
  // planet 5 fail in occupyPlanet.
  colony.Watch().FightPlanet = request.planetId;
  colony.Keep();
  return {.ok = true};
}

OccupyPlanet::Reply occupyPlanet(const OccupyPlanet& request, Context& context) {
  Colony colony = open(context);
  Require(colony.Watch().FightPlanet == request.planetId, "没有这场战斗");
  // Cleared before the outcome is looked at, so a defeat uses up the announcement as well. That is
  // why the defeat branch also calls Keep().
  colony.Watch().FightPlanet.reset();
  // A copy, because the entry is erased from EnemyMap further down while ReportTaking still needs
  // the former holder.
  const ColonyEnemyData enemy = enemyAt(colony, request.planetId);
  if (!request.win) {
    colony.Keep();
    return {.ok = true, .win = false};
  }

  const int grade = colony.Table().Planet.At(request.planetId).Grade;
  // A missing list counts as an empty one, and IsReportBelievable judges both against the player's
  // roles before anything is paid.
  const std::vector<int> alive = request.aliveList.value_or(std::vector<int>{});
  const std::vector<int> dead = request.deadList.value_or(std::vector<int>{});
  Require(IsReportBelievable(context.save.Role, alive, dead), kInvalidReportText);
  const double lost = LostShare(alive.size(), dead.size());
  // A rival's planet without `gold` yields 0. The product is taken in 64 bits, the type that the
  // resource grant and the reply use.
  const int64_t gas =
      enemy.enemyType == ColonyEnemyType::ENEMY_TYPE_USER ? enemy.gold.value_or(0) : int64_t{grade} * kGasPerGrade;
  OccupyPlanet::Reply reply{.ok = true,
                            .win = true,
                            .star = StarsForLosses(lost),
                            .userExp = grade * kExpPerGrade,
                            .pillageGold = gas,
                            .fightLost = lost,
                            .roleExp = grade * kHeroExpPerGrade,
                            .ownedData = ColonyOwnedData{.gainTime = context.now}};
  // The player's experience is granted before the heroes', since the player's level caps theirs.
  Grant(context, {.resource = {{ResourceType::mRESOURCE_TYPE_GAS, gas}}, .teamExp = grade * kExpPerGrade});
  // The set merges the living and the dead, so a role listed twice is trained once.
  std::set<int> fighters(alive.begin(), alive.end());
  fighters.insert(dead.begin(), dead.end());
  for (const int typeId : fighters) GrantRoleExp(context, OwnRole(context, typeId), *reply.roleExp);

  ColonyData& record = colony.Record();
  record.EnemyMap.erase(request.planetId);
  // The planet moves from one map to the other, and its gainTime is the moment of the capture, the
  // same value that the reply tells the client.
  record.OwnedMap[request.planetId] = *reply.ownedData;
  colony.ReportTaking(enemy, request.planetId);
  Tally(context, Deed::WinColonyPlanet);
  // A record of the most planets held at once, which never falls: after holding 5 and then 3,
  // taking a fourth leaves it at 5.
  auto& most = context.save.AccumulationNumbericalArray["MeanwhileColonyNumber"];
  most = std::max<int64_t>(most, std::ssize(record.OwnedMap));
  colony.Keep();
  return reply;
}

RequestTroop::Reply requestTroop(const RequestTroop& request, Context& context) {
  Colony colony = open(context);
  const ColonyEnemyData& enemy = enemyAt(colony, request.planetId);
  // The client must name the rival who holds this planet now; after a change of enemy, a request
  // with the former id is refused.
  Require(enemy.enemyType == ColonyEnemyType::ENEMY_TYPE_USER && enemy.enemyId == request.userId, "这颗星球不归此人");
  std::optional<RequestTroop::Reply> troop = colony.RivalTroop(request.userId);
  Require(troop && troop->defence, "找不到这名指挥官的防守阵容");
  // Looked up again because enemyAt gives only a const reference. The rival's present details are
  // written into the record, so that it agrees with the troop in the reply.
  ColonyEnemyData& kept = colony.Record().EnemyMap.at(request.planetId);
  kept.name = troop->name;
  kept.level = troop->level;
  kept.headId = troop->headId;
  kept.defence = troop->defence;
  colony.Keep();
  return *troop;
}

SetTroop::Reply setTroop(const SetTroop& request, Context& context) {
  Colony colony = open(context);
  const BattleArray troop = battleArrayOf(context, request.troopData);
  CheckFormation(context, troop);
  Require(!troop.RoleIdMap.empty(), "防守阵容不能为空");
  // Stored as sent, with star skills as ids; the resolved array served only for the check.
  colony.Record().Defence = request.troopData;
  colony.Keep();
  // From now on the player holds and raids other players' planets too.
  World& world = context.GetWorld();
  ColonyRivals rivals = world.Load<ColonyRivals>();
  // Keyed by player id, so setting the troop again replaces the level noted earlier instead of
  // adding a second entry.
  rivals.LevelOf[context.save.Id] = context.save.Level;
  world.Keep(rivals);
  return {.ok = true, .defence = request.troopData, .msg = "防守阵容设置成功"};
}

// What the server pays is its own count, whatever the client sent.
GainReward::Reply gainReward(const GainReward&, Context& context) {
  Colony colony = open(context);
  ColonyData& record = colony.Record();
  // Must come before the loop and the reset below: the count reads each planet's gainTime and
  // SaveGold, and both are changed there.
  const COLONY_RULES::ColonyRewardData counted = COLONY_RULES::CountRewardData(
      colony.Table(), record.OwnedMap, record.SaveGold, ColonyVipRate(context), context.now);
  for (auto& [planetId, owned] : record.OwnedMap) {
    owned.gainTime = COLONY_RULES::GainTimeAfterClaim(colony.Table(), owned, context.now);
  }
  record.SaveGold = 0;
  // With nothing gathered, nothing is granted or tallied, but the claim still succeeds and answers
  // a gainGold of 0.
  if (counted.totalGold > 0) {
    Grant(context, {.resource = {{ResourceType::mRESOURCE_TYPE_GAS, counted.totalGold}}});
    Tally(context, Deed::GainGas, counted.totalGold);
  }
  colony.Keep();
  return {.ok = true, .ownedMap = record.OwnedMap, .saveGold = record.SaveGold, .gainGold = counted.totalGold};
}

ChangeEnemyUser::Reply changeEnemyUser(const ChangeEnemyUser& request, Context& context) {
  Colony colony = open(context);
  const ColonyEnemyData enemy = enemyAt(colony, request.planetId);
  // An NPC's planet, or a rival for whom no change is offered at this time, gets an ordinary reply
  // with ok = false instead of a failed Require.
  if (enemy.enemyType != ColonyEnemyType::ENEMY_TYPE_USER ||
      !COLONY_RULES::IsChangeOffered(enemy.invadeTime, context.now)) {
    return {.ok = false, .msg = "暂时无法更换对手"};
  }
  // The present rival's id goes into the draw, and the result replaces the entry under the same
  // planet id.
  ColonyEnemyData fresh = colony.DrawEnemy(request.planetId, context.now, enemy.enemyId);
  colony.Record().EnemyMap[request.planetId] = fresh;
  colony.Keep();
  return {.ok = true, .newEnemy = fresh};
}

}  // namespace

// Unlike the handlers, this returns quietly when there is no world, no colony data or too low a
// level. The body only constructs a Colony and keeps it, so the catching up itself is left to that
// class.
void CatchUpColony(Context& context, bool deliversRecord) {
  if (!context.world || !context.save.ColonyData ||
      !OPEN_LEVELS::IsOpen(context.tables, OPEN_LEVELS::kColony, context.save.Level))
    return;
  Colony colony(context);
  // Drops the waiting news, so the next syncData does not bring it. Without deliversRecord it
  // stays until that call.
  if (deliversRecord) colony.Watch().News = {};
  colony.Keep();
}

void AddColonyHandlers(Handlers& handlers) {
  handlers.Add(initData);
  handlers.Add(syncData);
  handlers.Add(occupyFight);
  handlers.Add(occupyPlanet);
  handlers.Add(requestTroop);
  handlers.Add(setTroop);
  handlers.Add(gainReward);
  handlers.Add(changeEnemyUser);
}

}  // namespace tormelix::server
