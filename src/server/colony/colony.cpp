/*
 * Works out, at the start of a request, what befell a player's colony since the last one. Building
 * a Colony applies the planets that other local players took, replays the missed invasion hours in
 * order, and then opens the planets that the level now allows. Every loss goes the same way:
 * unclaimed gold into SaveGold, the planet from OwnedMap to EnemyMap, and a row into both the log
 * and the news. The record is changed in place in the save, while the watch is a copy that Keep
 * must write back.
 */
#include "server/colony/colony.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "content/rules/colony.h"
#include "content/tables/vip_table.h"
#include "server/game/world.h"
#include "server/ladder/ladder.h"

namespace tormelix::server {
namespace {

constexpr int64_t kCaughtUp = 2 * kSecondsPerDay;  // A player away for longer finds only the last two days' invasions.
constexpr double kUserShare = 0.4;                 // Of opened planets and of invasions: those that a rival makes.
constexpr int kGoldHours = 4;                      // A rival's planet yields this many hours of its production.
// Caps the fallback in rivalsOf, for when nobody is within the level range; matches within the
// range are not capped.
constexpr size_t kRivalsDrawnFrom = 40;

// Once this has run, an empty ColonyData no longer tells a new player from an old one.
ColonyData& recordOf(Context& context) {
  if (!context.save.ColonyData) context.save.ColonyData.emplace();
  return *context.save.ColonyData;
}

// Sorts the newest first, then cuts the list. Appending alone would not keep the order, since the
// constructor logs other players' takings before it replays invasion hours that may be older.
template <class Entry>
void keepNewest(std::vector<Entry>& rows, size_t most) {
  std::ranges::stable_sort(rows, std::greater{}, &Entry::takeTime);
  if (rows.size() > most) rows.resize(most);
}

}  // namespace

Hundredths ColonyVipRate(const Context& context) {
  return COLONY_RULES::VipRate(context.tables.Get<VipTable>(), context.save.VipLevel);
}

ColonyEnemyDefence DefenceToMeet(const TroopSaveData& troop) {
  return {.RoleIdMap = troop.RoleTroopMap, .RoleDataMap = troop.RoleSaveDataMap, .StarSkillMap = troop.PlanetSkillMap};
}

// fresh_ must be set before record_, because recordOf creates the very record whose absence fresh_
// notes. Members are initialized in the order in which the class declares them.
Colony::Colony(Context& context)
    : context_(context),
      table_(context.tables.Get<ColonyDefenderTable>()),
      fresh_(!context.save.ColonyData),
      record_(recordOf(context)),
      watch_(context.Load<ColonyWatch>()) {
  // A new watch starts from the present; from time zero, the loop below would put a new player
  // through two days of invasions.
  if (watch_.CheckedTime == 0) watch_.CheckedTime = context.now;
  // Comes before the replay, so that a planet already taken by another player is out of OwnedMap
  // and cannot be lost again to an invader.
  hearTakings();
  // With the last check five days ago, the replay starts two days back, and the three days before
  // that pass without invasions.
  const int64_t from = std::max(watch_.CheckedTime, context.now - kCaughtUp);
  for (int64_t time = COLONY_RULES::NextInvadeTime(table_, context.clock, from); time <= context.now;
       time = COLONY_RULES::NextInvadeTime(table_, context.clock, time)) {
    // Planets fall before the raid, so their unclaimed gold is already in SaveGold when the raider
    // takes a share of it.
    invade(time);
    raid(time);
  }
  watch_.CheckedTime = std::max(watch_.CheckedTime, context.now);  // A clock put back invades no time twice.
  // Runs after the losses: a lost planet is in EnemyMap by now, so it does not count as newly
  // opened.
  open();
  record_.NextInvadeTime = COLONY_RULES::NextInvadeTime(table_, context.clock, context.now);
}

// Without this call, the time checked, the day's losses and the news are gone with this object.
void Colony::Keep() { context_.Keep(watch_); }

// Gathers the new planets in `opened` first, since whether a rival holds one of them can be judged
// only over the whole batch. The record and the news get them afterwards.
void Colony::open() {
  std::map<int, ColonyEnemyData> opened;
  for (const auto& [planetId, planet] : table_.Planet) {
    if (planet.Grade <= context_.save.Level && !record_.OwnedMap.contains(planetId) &&
        !record_.EnemyMap.contains(planetId)) {
      // A real holder goes before chance; DrawEnemy chooses only where no local player owns the
      // planet.
      const std::optional<int64_t> holder = localHolderOf(planetId);
      opened[planetId] = holder ? rivalEnemy(planetId, *holder, context_.now) : DrawEnemy(planetId, context_.now);
    }
  }
  // An opening always gives a rival a planet, so that the player meets the others from the start.
  const std::vector<int64_t> rivals = rivalsOf(context_.save.Level);
  const bool rivalHeld = std::ranges::any_of(
      opened, [](const auto& entry) { return entry.second.enemyType == ColonyEnemyType::ENEMY_TYPE_USER; });
  if (!rivalHeld && !rivals.empty()) {
    // The first planet in id order, the guide planet aside, changes hands. If the guide planet is
    // all that opened, no rival is put in.
    for (auto& [planetId, enemy] : opened) {
      if (planetId == kGuidePlanet) continue;
      enemy =
          rivalEnemy(planetId, rivals[context_.random.Between(0, static_cast<int>(rivals.size()) - 1)], context_.now);
      break;
    }
  }
  for (const auto& [planetId, enemy] : opened) {
    record_.EnemyMap[planetId] = enemy;
    // A new record holds its planets already; only later openings are news.
    if (fresh_) continue;
    if (!watch_.News.newPlanetMap) watch_.News.newPlanetMap.emplace();
    (*watch_.News.newPlanetMap)[planetId] = enemy;
  }
}

// Loads the local rivals' saves in id order until one owns the planet, so of two holders the lower
// id would be named.
std::optional<int64_t> Colony::localHolderOf(int planetId) const {
  if (!context_.world || planetId == kGuidePlanet) return std::nullopt;
  World& world = *context_.world;
  for (const auto& [userId, level] : world.Load<ColonyRivals>().LevelOf) {
    if (userId == context_.save.Id) continue;
    const UserSaveData other = world.LoadSave(userId);
    if (other.ColonyData && other.ColonyData->OwnedMap.contains(planetId)) return userId;
  }
  return std::nullopt;
}

void Colony::ReportTaking(const ColonyEnemyData& holder, int planetId) {
  if (!context_.world || holder.enemyType != ColonyEnemyType::ENEMY_TYPE_USER) return;
  World& world = *context_.world;
  // A commander of the crew makes no requests, so there is nobody to hear the word.
  if (world.GetCrew().Find(holder.enemyId)) return;
  ColonyTakings takings = world.Load<ColonyTakings>();
  // The row describes the taker, because hearTakings later makes the planet's new enemy out of it.
  takings.ByHolder[holder.enemyId].push_back({.takeTime = context_.now,
                                              .planetId = planetId,
                                              .enemyId = context_.save.Id,
                                              .name = context_.save.NickName,
                                              .level = context_.save.Level,
                                              .headId = context_.save.HeadId.value_or(1)});
  world.Keep(takings);
}

// Applies what ReportTaking stored for this player, then removes it so that it is heard once.
// These losses leave LostToday alone and so use up nothing of the day's limit.
void Colony::hearTakings() {
  if (!context_.world) return;
  World& world = *context_.world;
  ColonyTakings takings = world.Load<ColonyTakings>();
  const auto mine = takings.ByHolder.find(context_.save.Id);
  if (mine == takings.ByHolder.end()) return;
  for (const ColonyInfoData& row : mine->second) {
    const int planetId = row.planetId.value_or(0);
    const auto owned = record_.OwnedMap.find(planetId);
    // A planet that the player no longer holds was not the player's to lose.
    if (owned == record_.OwnedMap.end()) continue;
    // The planet pays up to the moment it was taken, not up to now. This must come before the
    // erase, which makes `owned` invalid.
    record_.SaveGold +=
        COLONY_RULES::PlanetGold(table_, planetId, owned->second, ColonyVipRate(context_), row.takeTime);
    record_.OwnedMap.erase(owned);
    ColonyEnemyData enemy = rivalEnemy(planetId, row.enemyId.value_or(0), row.takeTime);
    // The looks stored with the taking replace those that rivalEnemy has just read.
    enemy.name = row.name;
    enemy.level = row.level;
    enemy.headId = row.headId;
    record_.EnemyMap[planetId] = enemy;
    if (!watch_.News.newEnemyMap) watch_.News.newEnemyMap.emplace();
    (*watch_.News.newEnemyMap)[planetId] = enemy;
    log(ColonyInfoType::INFO_TYPE_ENEMY_USER,
        {.takeTime = row.takeTime, .planetId = planetId, .name = row.name, .level = row.level, .headId = row.headId});
  }
  takings.ByHolder.erase(mine);
  world.Keep(takings);
}

ColonyEnemyData Colony::DrawEnemy(int planetId, int64_t invadeTime, std::optional<int64_t> except) {
  std::vector<int64_t> rivals = rivalsOf(context_.save.Level);
  if (except) std::erase(rivals, *except);
  // Chance is asked last, so the guide planet or an empty list of rivals spends no draw on it. A
  // garrison's enemyId is the planet's own key.
  if (planetId == kGuidePlanet || rivals.empty() || !context_.random.Chance(kUserShare)) {
    return {.enemyType = ColonyEnemyType::ENEMY_TYPE_NPC, .enemyId = planetId, .invadeTime = invadeTime};
  }
  return rivalEnemy(planetId, rivals[context_.random.Between(0, static_cast<int>(rivals.size()) - 1)], invadeTime);
}

ColonyEnemyData Colony::rivalEnemy(int planetId, int64_t rival, int64_t invadeTime) {
  ColonyEnemyData enemy{.enemyType = ColonyEnemyType::ENEMY_TYPE_USER, .enemyId = rival, .invadeTime = invadeTime};
  // A GoldIncome of 500 gives 500 * 4 = 2000. The gold is set even when the rival's troop is not
  // found and the looks stay unset.
  enemy.gold = int64_t{table_.Planet.At(planetId).GoldIncome} * kGoldHours;
  if (const auto troop = RivalTroop(rival)) {
    enemy.name = troop->name;
    enemy.level = troop->level;
    enemy.headId = troop->headId;
  }
  return enemy;
}

// Takes both ends of the level range as within it. Local players are judged by the level noted in
// ColonyRivals, so no save is loaded here. Without a world the list is empty, which DrawEnemy
// answers with a garrison and raid with no raid.
std::vector<int64_t> Colony::rivalsOf(int level) const {
  if (!context_.world) return {};
  World& world = *context_.world;
  const ColonyLevelRow& row = table_.LevelRowOf(level);
  std::vector<int64_t> rivals;
  std::vector<const Commander*> nearest;
  for (const Commander& commander : world.GetCrew().ByStrength()) {
    if (commander.level >= row.UserLevelMin && commander.level <= row.UserLevelMax) rivals.push_back(commander.id);
    nearest.push_back(&commander);
  }
  for (const auto& [userId, rivalLevel] : world.Load<ColonyRivals>().LevelOf) {
    if (userId != context_.save.Id && rivalLevel >= row.UserLevelMin && rivalLevel <= row.UserLevelMax) {
      rivals.push_back(userId);
    }
  }
  // Beyond the crew's levels, the commanders nearest to them.
  if (rivals.empty()) {
    // For a range that starts at 95, a commander of level 90 comes before one of level 88. The
    // sort is stable, so at equal distance the stronger stays ahead.
    std::ranges::stable_sort(nearest, {},
                             [&](const Commander* commander) { return std::abs(commander->level - row.UserLevelMin); });
    for (size_t index = 0; index < std::min(kRivalsDrawnFrom, nearest.size()); ++index) {
      rivals.push_back(nearest[index]->id);
    }
  }
  // Ordered by id, so that the index a caller draws does not depend on the combat ranking.
  std::ranges::sort(rivals);
  return rivals;
}

std::optional<msg::colony::RequestTroop::Reply> Colony::RivalTroop(int64_t userId) {
  if (!context_.world) return std::nullopt;
  World& world = *context_.world;
  if (const Commander* commander = world.GetCrew().Find(userId)) {
    return msg::colony::RequestTroop::Reply{.ok = true,
                                            .name = commander->name,
                                            .level = commander->level,
                                            .headId = commander->headId,
                                            .defence = DefenceToMeet(commander->troop)};
  }
  if (userId == context_.save.Id || !world.Load<ColonyRivals>().LevelOf.contains(userId)) return std::nullopt;
  const UserSaveData other = world.LoadSave(userId);
  msg::colony::RequestTroop::Reply reply{
      .ok = true, .name = other.NickName, .level = other.Level, .headId = other.HeadId.value_or(1)};
  // Without a stored defence the reply still has the looks, and combatOf counts such a rival as 0.
  if (other.ColonyData && other.ColonyData->Defence) {
    BattleArray troop{.RoleIdMap = other.ColonyData->Defence->RoleIdMap};
    for (const auto& [slot, skillId] : other.ColonyData->Defence->StarSkillIdMap)
      troop.StarSkillMap[slot] = {skillId, 0};
    reply.defence = DefenceToMeet(DefenceOf(other, troop));
  }
  return reply;
}

BattleArray Colony::OwnDefence() const {
  BattleArray troop;
  if (!record_.Defence) return troop;
  troop.RoleIdMap = record_.Defence->RoleIdMap;
  // The record stores skill ids without grades, so the grades come from the save; a skill that is
  // not found there gets 0.
  for (const auto& [slot, skillId] : record_.Defence->StarSkillIdMap) {
    const auto grade = context_.save.StarSkillGrades.find(skillId);
    troop.StarSkillMap[slot] = {skillId, grade == context_.save.StarSkillGrades.end() ? 0 : grade->second};
  }
  return troop;
}

int64_t Colony::combatOf(int64_t userId) {
  const std::optional<msg::colony::RequestTroop::Reply> troop = RivalTroop(userId);
  if (!troop || !troop->defence) return 0;
  TroopSaveData save{.RoleSaveDataMap = troop->defence->RoleDataMap,
                     .RoleTroopMap = troop->defence->RoleIdMap,
                     .PlanetSkillMap = troop->defence->StarSkillMap};
  return TroopCombat(context_.tables, save);
}

// Starts a new count when `time` falls on a later day than the last one counted. The replay runs
// forward in time, so each new day in it begins at zero.
void Colony::countLossesOf(int64_t time) {
  const int64_t day = context_.clock.DayBegin(time);
  if (watch_.LostDay >= day) return;
  watch_.LostDay = day;
  watch_.LostToday = 0;
}

void Colony::invade(int64_t time) {
  countLossesOf(time);
  const ColonyLevelRow& limits = table_.LevelRowOf(context_.save.Level);
  const int owned = static_cast<int>(record_.OwnedMap.size());
  int taken = 0;
  // Walks a copy of the map, because lose erases from OwnedMap while the loop runs.
  for (const int planetId : std::views::keys(std::map(record_.OwnedMap))) {
    // With a LoseLimit of 2, a DayLoseLimit of 3 and two planets lost earlier that day, the first
    // loss brings LostToday to 3 and the loop ends.
    if (taken >= limits.LoseLimit || watch_.LostToday >= limits.DayLoseLimit) break;
    // The invader is drawn before the chance is taken, since the rate depends on its type.
    ColonyEnemyData enemy = DrawEnemy(planetId, time);
    const double rate = COLONY_RULES::InvadeRate(table_, enemy.enemyType, taken, owned, limits.LoseLimit,
                                                 watch_.LostToday, limits.DayLoseLimit);
    if (!context_.random.Chance(rate)) continue;
    ++taken;
    lose(planetId, std::move(enemy), time);
  }
}

int Colony::Invade(int count) {
  countLossesOf(context_.now);
  int taken = 0;
  // The check for an empty map also keeps the upper bound of the draw below from falling under 0.
  for (; taken < count && !record_.OwnedMap.empty(); ++taken) {
    auto planet = record_.OwnedMap.begin();
    std::advance(planet, context_.random.Between(0, static_cast<int>(record_.OwnedMap.size()) - 1));
    const int planetId = planet->first;
    lose(planetId, DrawEnemy(planetId, context_.now), context_.now);
  }
  return taken;
}

// The planet must be owned, as `at` throws otherwise. The gold is settled while the entry is still
// in OwnedMap, and the counter rises here so that invade and Invade both feed the day's limit.
void Colony::lose(int planetId, ColonyEnemyData enemy, int64_t time) {
  const Hundredths vipRate = ColonyVipRate(context_);
  ++watch_.LostToday;
  record_.SaveGold += COLONY_RULES::PlanetGold(table_, planetId, record_.OwnedMap.at(planetId), vipRate, time);
  record_.OwnedMap.erase(planetId);
  record_.EnemyMap[planetId] = enemy;
  if (!watch_.News.newEnemyMap) watch_.News.newEnemyMap.emplace();
  (*watch_.News.newEnemyMap)[planetId] = enemy;
  ColonyInfoData row{.takeTime = time, .planetId = planetId};
  if (enemy.enemyType == ColonyEnemyType::ENEMY_TYPE_NPC) {
    row.enemyId = enemy.enemyId;
    log(ColonyInfoType::INFO_TYPE_ENEMY_NPC, row);
  } else {
    row.name = enemy.name;
    row.level = enemy.level;
    row.headId = enemy.headId;
    log(ColonyInfoType::INFO_TYPE_ENEMY_USER, row);
  }
}

void Colony::RedrawEnemies() {
  for (auto& [planetId, enemy] : record_.EnemyMap) enemy = DrawEnemy(planetId, context_.now);
  // The record goes to the client whole, and what it had still to hear of is in it.
  watch_.News = {};
}

// LostDay stays as it is, so further losses on the same day count up from zero.
void Colony::ForgetTodaysLosses() { watch_.LostToday = 0; }

void Colony::raid(int64_t time) {
  const std::vector<int64_t> rivals = rivalsOf(context_.save.Level);
  if (rivals.empty()) return;
  const int64_t raider = rivals[context_.random.Between(0, static_cast<int>(rivals.size()) - 1)];
  const std::optional<msg::colony::RequestTroop::Reply> face = RivalTroop(raider);
  if (!face) return;
  // The stronger side wins more often; a base without a defence falls.
  const double attack = static_cast<double>(combatOf(raider));
  const double defence =
      record_.Defence ? static_cast<double>(TroopCombat(context_.tables, DefenceOf(context_.save, OwnDefence()))) : 0;
  // An attack of 3000 against a defence of 1000 holds with a chance of 1000 / 4000, one in four. A
  // defence of 0 falls without a draw.
  const bool held = defence > 0 && context_.random.Chance(defence / std::max(attack + defence, 1.0));
  ColonyInfoData row{.takeTime = time, .name = face->name, .level = face->level, .headId = face->headId, .win = held};
  if (!held) {
    // With a rate of one tenth and a PillageLimit of 300, a store of 5000 would give 500 but loses
    // 300.
    const int64_t loss = std::min(table_.Config.PillageRate.Value.FloorOf(record_.SaveGold),
                                  table_.LevelRowOf(context_.save.Level).PillageLimit);
    record_.SaveGold -= loss;
    // A raid on an empty store carries nothing off, and its row names no loss.
    if (loss > 0) row.lossGold = loss;
  }
  log(ColonyInfoType::INFO_TYPE_MAIN_ATTACK, row);
}

// Puts the row into the save's log and into the news, each cut to InfoSize rows for its type. The
// log takes a copy and the news the moved row, so the log must come first.
void Colony::log(ColonyInfoType type, ColonyInfoData row) {
  const auto most = static_cast<size_t>(table_.Config.InfoSize.Value);
  auto& kept = record_.InfoListMap[type];
  kept.push_back(row);
  keepNewest(kept, most);
  if (!watch_.News.newInfoListMap) watch_.News.newInfoListMap.emplace();
  auto& news = (*watch_.News.newInfoListMap)[type];
  news.push_back(std::move(row));
  keepNewest(news, most);
}

}  // namespace tormelix::server
