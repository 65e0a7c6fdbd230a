// Server module ZODIAC: the climb through the twelve constellations, a star at a time. The client fights and reports a
// win; a star once won with the best score may be skipped, and is paid as a win. The climb starts over at 0:00 on
// Monday; the best scores stay. The crew's commanders climb too, so that the standings are never empty.
#include "content/messages/zodiac.h"

#include <algorithm>

#include "content/messages/rankings.h"
#include "content/rules/battle_report.h"
#include "content/rules/open_levels.h"
#include "content/rules/shop.h"
#include "content/rules/zodiac.h"
#include "content/tables/item_table.h"
#include "content/tables/team_table.h"
#include "content/tables/vip_table.h"
#include "server/game/world.h"
#include "server/modules/modules.h"
#include "server/player/rewards.h"
#include "server/player/stock.h"
#include "server/player/tally.h"
#include "server/zodiac/climb.h"

namespace tormelix::server {
namespace {

using namespace msg::zodiac;
using ZODIAC_RULES::Standing;

constexpr int64_t kWeekSeconds = 7 * int64_t{kSecondsPerDay};
// Cuts the lists only: the player's own rank is looked for in the whole standings.
constexpr size_t kListed = 50;
constexpr int kTechBookItemId = 1012;

// One climber's best of a week.
struct StandingEntry {
  // 0 stands for no star won yet: such an entry is left out of the ranking, and the first win
  // replaces it.
  int Progress = 0;  // The star uid reached.
  int Score = 0;
  int64_t FinishTime = 0;
  std::string Name;
  int Level = 1;
  int Head = 1;
  TORMELIX_FIELDS(Progress, Score, FinishTime, Name, Level, Head)
};

// The players' standings of this week and the last; the crew's follow from its seed.
struct ZodiacStandings {
  static constexpr std::string_view kName = "zodiac_standings";
  int64_t Week = 0;
  std::map<int64_t, StandingEntry> Present;
  int64_t HistoryWeek = 0;
  std::map<int64_t, StandingEntry> History;
  TORMELIX_FIELDS(Week, Present, HistoryWeek, History)
};

const ZodiacTable& table(const Context& context) { return context.tables.Get<ZodiacTable>(); }

// A week is named by the time at which it begins, so that weeks compare in order and the one
// before is a subtraction away.
int64_t weekOf(const Context& context) { return ZODIAC_RULES::WeekBegin(context.clock, context.now); }

TaskSaveData& taskOf(Context& context) { return context.save.Task[std::string(kZodiacTaskKey)]; }

// The climb as it stands now: a new week has started it over.
ZodiacClimb loadClimb(Context& context) {
  // The climb is decoded into a copy. What a caller changes in it is lost unless keepClimb is
  // called afterwards.
  const Value& stored = taskOf(context).UserData;
  ZodiacClimb climb = stored.IsNil() ? ZodiacClimb{} : DecodeAs<ZodiacClimb>(stored, "zodiac climb");
  // A clock put back goes on with the later week's climb.
  if (const int64_t week = weekOf(context); climb.Week < week) {
    // Progress, buffs and the count of refreshes fall back to their defaults. ReadWeek is carried
    // over, since turnsTheWeek needs it to see that the client holds an older climb. Only the
    // week's score is cleared; TotalScore runs on.
    climb = {.Week = week, .ReadWeek = climb.ReadWeek};
    taskOf(context).Score = 0;
  }
  return climb;
}

void keepClimb(Context& context, const ZodiacClimb& climb) {
  TaskSaveData& task = taskOf(context);
  task.UserData = Encode(climb);
  task.AcquireTime = climb.Week;
}

// Whether the client still holds another week's climb; it holds this one from now on.
bool turnsTheWeek(ZodiacClimb& climb) {
  // With ReadWeek at last week and Week at this one, the first call answers true and the next
  // false. A ReadWeek of 0 means that no climb was handed out before, so there is nothing to
  // replace. The caller must keep the climb, or the client is told again.
  const int64_t read = std::exchange(climb.ReadWeek, climb.Week);
  return read != 0 && read != climb.Week;
}

ZodiacPanel panelOf(const ZodiacClimb& climb) {
  return {
      .constellationID = climb.Constellation, .starProgress = climb.StarProgress, .refresh_times = climb.RefreshTimes};
}

int64_t coinsOf(const Context& context) { return context.save.AmountOf(ResourceType::mRESOURCE_TYPE_XINGSHI); }

std::map<int, int>& bestScoresOf(Context& context, int constellation) {
  return context.save.PlanetArray.zodiac[constellation];
}

int bestScoreOf(Context& context, int constellation, int index) {
  const auto& best = bestScoresOf(context, constellation);
  // Stored by star uid, not by index; a star never won scores 0.
  const auto found = best.find(ZodiacStarUid(constellation, index));
  return found == best.end() ? 0 : found->second;
}

// The history is keyed by the star's index within the constellation, unlike the save, which keys
// it by uid. Stars without a score are left out, and an empty history or buff list is left unset.
Constellation constellationOf(Context& context, const ZodiacClimb& climb) {
  Constellation record{.present_progress = {climb.Constellation, climb.StarProgress}};
  std::map<int, BestScore> history;
  const int stars = table(context).StarNumberOf(climb.Constellation);
  for (int index = 1; index <= stars; ++index) {
    if (const int best = bestScoreOf(context, climb.Constellation, index); best > 0) history[index] = {best};
  }
  if (!history.empty()) record.history_score = std::move(history);
  if (!climb.Buffs.empty()) record.buffMap = climb.Buffs;
  return record;
}

// Only the last constellation can stay full: setStar moves on from any other as soon as its last
// star is won.
bool isFinished(const Context& context, const ZodiacClimb& climb) {
  return climb.Constellation == kZodiacConstellations &&
         climb.StarProgress >= table(context).StarNumberOf(kZodiacConstellations);
}

ZodiacClimb openClimb(Context& context) {
  Require(OPEN_LEVELS::IsOpen(context.tables, OPEN_LEVELS::kZodiac, context.save.Level),
          "等级不足，无法进入黄道十二宫");
  return loadClimb(context);
}

void stockShop(Context& context) {
  // The whole shop is replaced, what was sold in it included. RefreshTime is what CatchUpZodiac
  // later compares with the beginning of the week.
  context.save.Shop[ShopType::Zodiac] = {
      .TypeString = ShopType::Zodiac,
      .SellStatusList = StockShop(
          context.tables, ShopType::Zodiac, context.save.Level,
          [&](size_t count) { return static_cast<size_t>(context.random.Between(0, static_cast<int>(count) - 1)); }),
      .RefreshTime = context.now};
}

// Per star: zodiac coins by the constellation and the score, gas and experience; a constellation's last star adds
// technology books.
TypedRewardMap rewardOf(int constellation, int assess, bool lastStar) {
  // In constellation 3 each star gives 1600 gas and 15 experience, and the last star 15 books as
  // well.
  TypedRewardMap reward{
      .resource = {{ResourceType::mRESOURCE_TYPE_XINGSHI, ZODIAC_RULES::CoinsForStar(constellation, assess)},
                   {ResourceType::mRESOURCE_TYPE_GAS, 1000 + 200 * constellation}},
      .teamExp = 5 * constellation};
  if (lastStar) reward.item[kTechBookItemId] = 5 * constellation;
  return reward;
}

// --- The standings ---

// The stars in the order in which they are climbed, with the level of the strongest enemy of each.
struct ClimbStar {
  int uid;
  int level;
};

std::vector<ClimbStar> climbOrder(const Context& context) {
  std::vector<ClimbStar> stars;
  const ZodiacTable& zodiac = table(context);
  for (const auto& [constellation, row] : zodiac.Zodiac) {
    for (int index = 1; index <= row.StarNumber; ++index) {
      const ZodiacStarRow& star = *zodiac.FindStar(constellation, index);
      // Stays 1 when the star has no battle or the battle no enemy team; otherwise the highest
      // level in the battle's last team counts.
      int level = 1;
      const BattleRow* battle = context.tables.Get<BattleTable>().GetInfo(star.BattleID);
      if (battle && !battle->NPCTeam.empty()) {
        for (const auto& [cell, member] : GetTeamMembers(context.tables, battle->NPCTeam.back())) {
          level = std::max(level, member.data->Level);
        }
      }
      stars.push_back({ZodiacStarUid(constellation, index), level});
    }
  }
  return stars;
}

// A commander climbs as far as its level carries it, at a pace of its own, from a start of its own in the week.
std::optional<StandingEntry> commanderStanding(const Commander& commander, uint64_t seed, int64_t week, int64_t at,
                                               const std::vector<ClimbStar>& order) {
  // Drawn from the seed, the commander and the week alone, so each request works out the same
  // climb again and nothing of it has to be stored.
  const uint64_t draw =
      Random::Mix(seed ^ Random::Mix(static_cast<uint64_t>(commander.id) * 31 + static_cast<uint64_t>(week)));
  const int64_t start = week + static_cast<int64_t>(draw % (2 * kSecondsPerDay));
  // From one hour to just under six hours a star. The shift takes other bits of the draw than the
  // start does, so that the two are not tied together.
  const int64_t pace = kSecondsPerHour + static_cast<int64_t>((draw >> 20) % (5 * kSecondsPerHour));
  // Counts the stars no more than two levels above the commander: at level 10, stars of level 9,
  // 12 and 13 give a reach of 2.
  const int reach = static_cast<int>(
      std::ranges::count_if(order, [&](const ClimbStar& star) { return star.level <= commander.level + 2; }));
  // Only whole stars count. With a start at hour 10, a pace of 2 hours and `at` at hour 17, 3
  // stars are cleared and the finish time is hour 16. A commander that has cleared none has no
  // standing.
  const int64_t cleared = at <= start ? 0 : std::min<int64_t>(reach, (at - start) / pace);
  if (cleared <= 0) return std::nullopt;
  StandingEntry entry{.Progress = order[cleared - 1].uid,
                      .FinishTime = start + cleared * pace,
                      .Name = commander.name,
                      .Level = commander.level,
                      .Head = commander.headId};
  for (int64_t star = 0; star < cleared; ++star) {
    // Each star scores 6 to 9, drawn from its own place in the order, so the scores of earlier
    // stars stay the same as the climb goes on.
    entry.Score += 6 + static_cast<int>(Random::Mix(draw + static_cast<uint64_t>(star)) % 4);
  }
  return entry;
}

// The standings of the latest week that the server has seen: a clock put back goes on with them, as with the climb.
ZodiacStandings loadStandings(World& world, int64_t week) {
  // Also a copy: the turn of the week is stored only when a caller keeps it. A caller that just
  // reads works it out afresh each time.
  ZodiacStandings standings = world.Load<ZodiacStandings>();
  if (standings.Week < week) {
    // Must be read before Week is overwritten. If whole weeks went by without a stored standing,
    // Present belongs to an older week and is dropped rather than shown as last week's.
    const bool lastWeek = standings.Week == week - kWeekSeconds;
    standings.HistoryWeek = week - kWeekSeconds;
    standings.History = lastWeek ? std::move(standings.Present) : std::map<int64_t, StandingEntry>{};
    // A map that was moved from has no promised content, so it is emptied explicitly.
    standings.Present.clear();
    standings.Week = week;
  }
  return standings;
}

// A week's standings, best first: the players' as kept and the crew's as of `at`.
std::vector<std::pair<Standing, StandingEntry>> ranked(World& world, const std::map<int64_t, StandingEntry>& players,
                                                       int64_t week, int64_t at, const std::vector<ClimbStar>& order) {
  std::vector<std::pair<Standing, StandingEntry>> all;
  const Crew& crew = world.GetCrew();
  // Only the commanders depend on `at`; the players' entries are taken as they were kept.
  for (const Commander& commander : crew.ByStrength()) {
    if (auto entry = commanderStanding(commander, crew.GetSeed(), week, at, order)) {
      all.emplace_back(Standing{entry->Progress, entry->Score, entry->FinishTime, commander.id}, std::move(*entry));
    }
  }
  for (const auto& [id, entry] : players) {
    if (entry.Progress > 0) all.emplace_back(Standing{entry.Progress, entry.Score, entry.FinishTime, id}, entry);
  }
  std::ranges::sort(all, ZODIAC_RULES::RanksAbove, &std::pair<Standing, StandingEntry>::first);
  return all;
}

msg::zodiac::RankRecord recordOf(const StandingEntry& entry, std::optional<int> rank = {}) {
  return {.Progress = entry.Progress,
          .Score = entry.Score,
          .FinishTime = entry.FinishTime,
          .Name = entry.Name,
          .Level = entry.Level,
          .Head = entry.Head,
          .Rank = rank};
}

// The player's best of the week moves on when the new standing ranks above it.
void noteStanding(Context& context, int reachedUid, int score) {
  // Without a world there are no standings to note; the star still counts for the player.
  if (!context.world) return;
  ZodiacStandings standings = loadStandings(*context.world, weekOf(context));
  StandingEntry& entry = standings.Present[context.save.Id];
  const Standing now{reachedUid, score, context.now, context.save.Id};
  // The entry may have just been created by the lookup above. Its Progress of 0 lets the first win
  // in without a comparison.
  if (entry.Progress == 0 ||
      ZODIAC_RULES::RanksAbove(now, {entry.Progress, entry.Score, entry.FinishTime, context.save.Id})) {
    entry = {.Progress = reachedUid, .Score = score, .FinishTime = context.now};
  }
  // Name, level and head are brought up to date even when the older, better standing stays.
  entry.Name = context.save.NickName;
  entry.Level = context.save.Level;
  entry.Head = context.save.HeadId.value_or(1);
  context.world->Keep(standings);
}

// --- The actions ---

GetZodiacPanelUserData::Reply getPanel(const GetZodiacPanelUserData&, Context& context) {
  ZodiacClimb climb = openClimb(context);
  GetZodiacPanelUserData::Reply reply{.refresh = turnsTheWeek(climb), .zodiacPanel = panelOf(climb)};
  reply.zodiacCoin = coinsOf(context);
  keepClimb(context, climb);
  return reply;
}

RefreshZodiacProgress::Reply refreshProgress(const RefreshZodiacProgress&, Context& context) {
  ZodiacClimb climb = openClimb(context);
  Require(VipAllowance(context, VIPFunc::ZodiacReset) > 0, "VIP等级不足");
  RefreshZodiacProgress::Reply reply{.zodiacPanel = panelOf(climb), .zodiacCoin = coinsOf(context)};
  const int price = table(context).GetRefreshCost();
  // Both refusals are answered with the unchanged panel instead of an error, and nothing is paid.
  if (climb.RefreshTimes >= table(context).GetRefreshTimes() ||
      context.save.AmountOf(ResourceType::mRESOURCE_TYPE_SPAR) < price) {
    return reply;
  }
  Pay(context, ResourceType::mRESOURCE_TYPE_SPAR, price);
  // The buffs go with the progress; only the weeks and the raised count survive. The best scores
  // and the noted standing lie elsewhere and are not touched.
  climb = {.Week = climb.Week, .ReadWeek = climb.ReadWeek, .RefreshTimes = climb.RefreshTimes + 1};
  taskOf(context).Score = 0;
  keepClimb(context, climb);
  return {.refreshResult = true, .zodiacPanel = panelOf(climb), .zodiacCoin = coinsOf(context)};
}

GetConstellationUserData::Reply getConstellation(const GetConstellationUserData& request, Context& context) {
  ZodiacClimb climb = openClimb(context);
  GetConstellationUserData::Reply reply{.refresh = turnsTheWeek(climb)};
  // After a turn of the week the client asks by its old climb, so its request is not judged; it
  // gets the new panel and no constellation.
  if (!reply.refresh) {
    Require(request.constellationId == climb.Constellation && !isFinished(context, climb), "您还不能挑战这个星座！");
    reply.constellation = constellationOf(context, climb);
  }
  reply.zodiacPanel = panelOf(climb);
  reply.zodiacCoin = coinsOf(context);
  keepClimb(context, climb);
  return reply;
}

SetZodiacUserData::Reply setStar(const SetZodiacUserData& request, Context& context) {
  ZodiacClimb climb = openClimb(context);
  SetZodiacUserData::Reply reply{.refresh = turnsTheWeek(climb)};
  // A win from a climb that is over is neither recorded nor paid. The client gets the new climb's
  // panel instead.
  if (reply.refresh) {
    keepClimb(context, climb);
    reply.zodiacPanel = panelOf(climb);
    reply.zodiacCoin = coinsOf(context);
    return reply;
  }
  const int constellation = request.constellationId;
  const int index = request.starIndex;
  const int stars = table(context).StarNumberOf(climb.Constellation);
  // Only the very next star is accepted: with 3 stars won, index 4 and no other. This also keeps a
  // star from being paid twice in one climb, and refuses everything once the last constellation is
  // full.
  Require(constellation == climb.Constellation && index == climb.StarProgress + 1 && index <= stars, "没有这颗星");

  if (request.battleResult) {
    const FightReport& report = *request.battleResult;
    Require(report.Win.value_or(false), "没有这场胜利");
    Require(IsReportBelievable(context.save.Role, report.AliveList, report.DeadList), kInvalidReportText);
    reply.fightLost = LostShare(report.AliveList.size(), report.DeadList.size());
    reply.assess =
        ZODIAC_RULES::AssessForLosses(report.DeadList.size(), report.AliveList.size() + report.DeadList.size());
  } else {
    // Without a battle report the request is a skip, which needs the best score on record for this
    // star.
    Require(bestScoreOf(context, constellation, index) == ZODIAC_RULES::kBestAssess, ZODIAC_RULES::kSkipRefusedTip);
    reply.assess = ZODIAC_RULES::kBestAssess;
  }

  // A reference into the save, so the line below writes the record, which can only rise.
  int& best = bestScoresOf(context, constellation)[ZodiacStarUid(constellation, index)];
  best = std::max(best, reply.assess);
  climb.StarProgress = index;
  TaskSaveData& task = taskOf(context);
  // Score is the present climb's sum, cleared by a new week or a refresh; TotalScore is never
  // cleared here. Both must be raised before noteStanding, which is given the sum with this star
  // in it.
  task.Score += reply.assess;
  task.TotalScore += reply.assess;
  task.CommitTime = context.now;
  noteStanding(context, ZodiacStarUid(constellation, index), static_cast<int>(task.Score));

  const bool lastStar = index == stars;
  reply.rewardMap = rewardOf(constellation, reply.assess, lastStar);
  Grant(context, reply.rewardMap);
  Tally(context, Deed::WinZodiacStar);
  // After the twelfth constellation the progress stays at its last star, which is how isFinished
  // knows the end.
  if (lastStar && constellation < kZodiacConstellations) {
    climb.Constellation = constellation + 1;
    climb.StarProgress = 0;
    stockShop(context);
    reply.data = context.save.Shop.at(ShopType::Zodiac);
  }
  // Built after the move, so that winning a last star already shows the next constellation, with
  // no star won in it.
  reply.constellation = constellationOf(context, climb);
  reply.zodiacPanel = panelOf(climb);
  reply.zodiacCoin = coinsOf(context);
  // Kept last, because the progress and the move to the next constellation exist only in the local
  // copy until now.
  keepClimb(context, climb);
  return reply;
}

msg::zodiac::GetRankData::Reply rankData(const msg::zodiac::GetRankData&, Context& context) {
  World& world = context.GetWorld();
  const ZodiacStandings standings = loadStandings(world, weekOf(context));
  // Taken from the standings and not from the clock, so that after a clock was put back the crew
  // is ranked for the same week as the players.
  const int64_t week = standings.Week;
  const std::vector<ClimbStar> order = climbOrder(context);
  msg::zodiac::GetRankData::Reply reply;

  const auto present = ranked(world, standings.Present, week, context.now, order);
  for (size_t i = 0; i < present.size(); ++i) {
    const auto& [standing, entry] = present[i];
    if (i < kListed) reply.topFiftyPresent[standing.userId] = recordOf(entry);
    // Looked for past the fiftieth place too, so a player at rank 73 is told its rank without
    // being listed.
    if (standing.userId == context.save.Id) reply.userRankPresent = recordOf(entry, static_cast<int>(i) + 1);
  }
  const int64_t lastWeek = week - kWeekSeconds;
  // The crew is placed as of the end of last week, which is this week's beginning, so that its old
  // standings no longer move. Players kept for any other week are left out.
  const auto history =
      ranked(world, standings.HistoryWeek == lastWeek ? standings.History : decltype(standings.History){}, lastWeek,
             week, order);
  for (size_t i = 0; i < history.size(); ++i) {
    const auto& [standing, entry] = history[i];
    const int rank = static_cast<int>(i) + 1;
    if (i < kListed) reply.topFiftyHistory[rank] = recordOf(entry, rank);
    if (standing.userId == context.save.Id) reply.userRankHistory = recordOf(entry, rank);
  }
  return reply;
}

}  // namespace

void CatchUpZodiac(Context& context) {
  // Returns quietly where openClimb would refuse, since a player below the level simply has no
  // shop to catch up.
  if (!OPEN_LEVELS::IsOpen(context.tables, OPEN_LEVELS::kZodiac, context.save.Level)) return;
  const auto shop = context.save.Shop.find(ShopType::Zodiac);
  // A shop that is absent, has no time or was stocked before this week began is stocked anew; one
  // stocked this week is left alone.
  if (shop == context.save.Shop.end() || shop->second.RefreshTime.value_or(0) < weekOf(context)) stockShop(context);
}

void AddZodiacBuff(Context& context, int itemTypeId) {
  const std::optional<int> effect = context.tables.Get<ItemTable>().Item.At(itemTypeId).Effect;
  Require(effect && table(context).Trade.contains(*effect), "这件商品不是增益");
  ZodiacClimb climb = openClimb(context);
  // The same effect may be added more than once, and each stays until a new week or a refresh
  // starts the climb over.
  climb.Buffs.push_back(*effect);
  keepClimb(context, climb);
}

void AddZodiacHandlers(Handlers& handlers) {
  handlers.Add(getPanel);
  handlers.Add(refreshProgress);
  handlers.Add(getConstellation);
  handlers.Add(setStar);
  handlers.Add(rankData);
}

}  // namespace tormelix::server
