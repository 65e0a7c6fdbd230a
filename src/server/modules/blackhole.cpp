// Server module BLACKHOLE. One rift a day, chosen by the day's first report; a few attempts in it, whose best score is
// the day's record. Each rift ranks the players who fought in it beside the crew's commanders of its race, who fight
// once a day by their strength. When the day is over, its ranks are final: each player's rank is rewarded by mail.
#include "content/messages/blackhole.h"

#include <fmt/format.h>

#include "content/rules/open_levels.h"
#include "content/tables/blackhole_table.h"
#include "content/tables/vip_table.h"
#include "content/tables/zhenlie_table.h"
#include "server/game/world.h"
#include "server/modules/modules.h"
#include "server/player/post.h"
#include "server/player/stock.h"
#include "server/player/tally.h"

namespace tormelix::server {
namespace {

using namespace msg::blackhole;

constexpr size_t kListed = 50;
constexpr int64_t kKeptDays = 30;  // Of the board; a player away for longer forgoes that day's reward.

// The player's day in the black hole.
struct RiftLedger {
  static constexpr std::string_view kName = "blackhole";
  int64_t Day = 0;      // Whose record this is.
  int64_t ReadDay = 0;  // The day that the client last read.
  std::optional<int> RiftType;
  int Times = 0;
  int Resets = 0;
  int64_t Score = 0;  // The day's best attempt, with its harm and formations.
  int64_t Harm = 0;
  int ZhenLieNum = 0;
  TORMELIX_FIELDS(Day, ReadDay, RiftType, Times, Resets, Score, Harm, ZhenLieNum)
};

// A player's best of a day in a rift, as the ranking shows it.
struct BoardEntry {
  std::string Name;
  int Level = 1;
  int Head = 1;
  int64_t Score = 0;
  int64_t Harm = 0;
  int ZhenLieNum = 0;
  TORMELIX_FIELDS(Name, Level, Head, Score, Harm, ZhenLieNum)
};

// What all players have scored: day -> rift -> user id -> best.
struct RiftBoard {
  static constexpr std::string_view kName = "blackhole_board";
  std::map<int64_t, std::map<int, std::map<int64_t, BoardEntry>>> Days;
  TORMELIX_FIELDS(Days)
};

struct Standing {
  int64_t id = 0;
  BoardEntry entry;
};

// Better first: by score, then harm; equals by id, so that players stand before commanders.
bool ahead(const Standing& a, const Standing& b) {
  if (a.entry.Score != b.entry.Score) return a.entry.Score > b.entry.Score;
  if (a.entry.Harm != b.entry.Harm) return a.entry.Harm > b.entry.Harm;
  return a.id < b.id;
}

uint64_t mix(uint64_t bits) {
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int drawBetween(uint64_t draw, int low, int high) { return low + static_cast<int>(draw % (high - low + 1)); }

// The commanders of the rift's race, each with the day's attempt: its harm goes with its troop's combat. A player's
// fleet deals the boss some two to three times its combat before the clock runs out, and so does a commander, give or
// take: a player stands among the commanders of its own strength.
std::vector<Standing> commandersOf(World& world, int64_t day, int rift) {
  const Crew& crew = world.GetCrew();
  std::vector<Standing> standings;
  for (const Commander& commander : crew.ByStrength()) {
    if (static_cast<int>(commander.race) != rift) continue;
    const uint64_t draw =
        mix(crew.GetSeed() ^ mix(static_cast<uint64_t>(commander.id) * 4 + rift) ^ mix(static_cast<uint64_t>(day)));
    const int formations = drawBetween(draw, 1, 5);
    const int64_t harm = commander.combat * drawBetween(draw >> 8, 20, 40) / 10;
    standings.push_back({commander.id,
                         {.Name = commander.name,
                          .Level = commander.level,
                          .Head = commander.headId,
                          .Score = BhScore(formations, static_cast<double>(harm)),
                          .Harm = harm,
                          .ZhenLieNum = formations}});
  }
  return standings;
}

std::vector<Standing> playersOf(const RiftBoard& board, int64_t day, int rift) {
  std::vector<Standing> standings;
  const auto found = board.Days.find(day);
  if (found == board.Days.end() || !found->second.contains(rift)) return standings;
  for (const auto& [id, entry] : found->second.at(rift)) standings.push_back({id, entry});
  return standings;
}

// 0 for one who has not scored there that day.
int rankOf(World& world, const RiftBoard& board, int64_t day, int rift, int64_t userId) {
  const std::vector<Standing> players = playersOf(board, day, rift);
  const auto own = std::ranges::find(players, userId, &Standing::id);
  if (own == players.end() || own->entry.Score <= 0) return 0;
  int rank = 1;
  for (const Standing& other : players) rank += ahead(other, *own) ? 1 : 0;
  for (const Standing& other : commandersOf(world, day, rift)) rank += ahead(other, *own) ? 1 : 0;
  return rank;
}

const BlackHoleRow& riftRow(const Context& context, int rift) {
  const BlackHoleRow* row = context.tables.Get<BlackHoleTable>().BlackHole.Find(rift);
  Require(row, "没有这个黑洞");
  return *row;
}

// The reward of the rank that the player held when the day ended.
void reward(Context& context, const RiftLedger& ended) {
  if (!context.world || !ended.RiftType || ended.Score <= 0) return;
  const RiftBoard board = context.world->Load<RiftBoard>();
  const int rank = rankOf(*context.world, board, ended.Day, *ended.RiftType, context.save.Id);
  const RankRewardRow* prize = context.tables.Get<BlackHoleTable>().RewardOfRank(rank);
  const BlackHoleRow* rift = context.tables.Get<BlackHoleTable>().BlackHole.Find(*ended.RiftType);
  if (!prize || !rift) return;
  ResourceAmounts resources;
  for (const auto& [type, amount] : prize->Resource) {
    if (amount > 0) resources[type] = amount;
  }
  const DateTime day = context.clock.ToLocal(ended.Day);
  Post(context,
       {.Time = context.clock.DayBegin(ended.Day + 36 * 60 * 60),
        .Title = "黑洞排名奖励",
        .Sender = "黑洞",
        .Msg = fmt::format("{}月{}日，您的舰队在{}中位列第{}名，特此奖励。", day.month, day.day, rift->Name, rank),
        .Item = prize->Reward_Item.value_or(ItemCounts{}),
        .Resource = resources});
}

// Today's record; a record of a day that has ended is rewarded first. A clock put back has ended no day: the record of
// the later day stands until a day after it.
RiftLedger today(Context& context) {
  RiftLedger ledger = context.Load<RiftLedger>();
  const int64_t day = context.clock.DayBegin(context.now);
  if (ledger.Day >= day) return ledger;
  reward(context, ledger);
  return {.Day = day, .ReadDay = ledger.ReadDay};
}

// Whether the client holds another day's record (it holds none before its first read); today's from now on.
bool turnsTheDay(RiftLedger& ledger) {
  const int64_t read = std::exchange(ledger.ReadDay, ledger.Day);
  return read != 0 && read != ledger.Day;
}

RiftUserData userDataOf(const RiftLedger& ledger) {
  return {.RiftType = ledger.RiftType,
          .Times = ledger.Times,
          .Score = ledger.Score,
          .Harm = ledger.Harm,
          .ZhenLieNum = ledger.ZhenLieNum};
}

int ownRank(Context& context, const RiftLedger& ledger) {
  if (!ledger.RiftType || !context.world) return 0;
  return rankOf(*context.world, context.world->Load<RiftBoard>(), ledger.Day, *ledger.RiftType, context.save.Id);
}

GetUserData::Reply getUserData(const GetUserData&, Context& context) {
  RiftLedger ledger = today(context);
  GetUserData::Reply reply{.refresh = turnsTheDay(ledger), .userData = userDataOf(ledger)};
  reply.rank = ownRank(context, ledger);
  context.Keep(ledger);
  return reply;
}

RefreshRiftTimes::Reply refreshRiftTimes(const RefreshRiftTimes&, Context& context) {
  RiftLedger ledger = today(context);
  const BlackHoleTable& table = context.tables.Get<BlackHoleTable>();
  const BlackHoleRefreshRow& config = table.RefreshCost.At("RefreshConfig");
  const bool allowed = VipAllowance(context, VIPFunc::BlackHoleReset) > 0 && ledger.Resets < config.RefreshTimes &&
                       context.save.AmountOf(ResourceType::mRESOURCE_TYPE_SPAR) >= config.RefreshCost;
  if (!allowed) {
    context.Keep(ledger);
    return {.refreshResult = false};
  }
  Pay(context, ResourceType::mRESOURCE_TYPE_SPAR, config.RefreshCost);
  ++ledger.Resets;
  ledger.Times = 0;
  context.Keep(ledger);
  return {.refreshResult = true, .userData = userDataOf(ledger)};
}

void enterOnBoard(Context& context, const RiftLedger& ledger) {
  World& world = context.GetWorld();
  RiftBoard board = world.Load<RiftBoard>();
  std::erase_if(board.Days, [&](const auto& day) { return day.first < ledger.Day - kKeptDays * kSecondsPerDay; });
  board.Days[ledger.Day][*ledger.RiftType][context.save.Id] = BoardEntry{.Name = context.save.NickName,
                                                                         .Level = context.save.Level,
                                                                         .Head = context.save.HeadId.value_or(1),
                                                                         .Score = ledger.Score,
                                                                         .Harm = ledger.Harm,
                                                                         .ZhenLieNum = ledger.ZhenLieNum};
  world.Keep(board);
}

SendRiftData::Reply sendRiftData(const SendRiftData& request, Context& context) {
  RiftLedger ledger = today(context);
  if (turnsTheDay(ledger)) {
    context.Keep(ledger);
    return {.refresh = true, .userData = userDataOf(ledger)};
  }
  Require(OPEN_LEVELS::IsOpen(context.tables, OPEN_LEVELS::kBlackHole, context.save.Level), "等级不足，无法进入黑洞");
  const BlackHoleRow& rift = riftRow(context, request.riftId);
  if (ledger.RiftType && *ledger.RiftType != request.riftId) {
    throw Refusal{fmt::format("舰长，舰队已深陷{},今日无法逃脱！", riftRow(context, *ledger.RiftType).Name)};
  }
  Require(ledger.Times < rift.ChallengeTimes, "今日挑战次数已用完！");
  const auto formations = static_cast<int>(context.tables.Get<ZhenlieTable>().Detail.size());
  Require(request.harm >= 0 && request.zhenLieNum >= 0 && request.zhenLieNum <= formations, "战斗数据有误");

  ledger.RiftType = request.riftId;
  ++ledger.Times;
  const int64_t score = BhScore(request.zhenLieNum, static_cast<double>(request.harm));
  if (score > ledger.Score || (score == ledger.Score && request.harm > ledger.Harm)) {
    ledger.Score = score;
    ledger.Harm = request.harm;
    ledger.ZhenLieNum = request.zhenLieNum;
  }
  if (ledger.Score > 0) enterOnBoard(context, ledger);
  Tally(context, Deed::FightBlackHole);
  context.Keep(ledger);
  return {.userData = userDataOf(ledger), .rank = ownRank(context, ledger), .score = score};
}

GetRankData::Reply getRankData(const GetRankData&, Context& context) {
  World& world = context.GetWorld();
  const RiftBoard board = world.Load<RiftBoard>();
  const int64_t day = context.clock.DayBegin(context.now);
  GetRankData::Reply reply;
  for (const auto& [rift, row] : context.tables.Get<BlackHoleTable>().BlackHole) {
    std::vector<Standing> standings = commandersOf(world, day, rift);
    std::ranges::move(playersOf(board, day, rift), std::back_inserter(standings));
    std::erase_if(standings, [](const Standing& standing) { return standing.entry.Score <= 0; });
    const size_t listed = std::min(standings.size(), kListed);
    std::ranges::partial_sort(standings, standings.begin() + static_cast<ptrdiff_t>(listed), ahead);
    auto& list = reply.rankData[rift];
    for (size_t i = 0; i < listed; ++i) {
      const BoardEntry& entry = standings[i].entry;
      list[static_cast<int>(i) + 1] = {.Name = entry.Name,
                                       .Level = entry.Level,
                                       .Head = entry.Head,
                                       .Score = entry.Score,
                                       .ZhenLieNum = entry.ZhenLieNum,
                                       .Harm = entry.Harm};
    }
  }
  return reply;
}

}  // namespace

void CatchUpBlackHole(Context& context) {
  const RiftLedger ledger = context.Load<RiftLedger>();
  if (ledger.Day == 0 || ledger.Day >= context.clock.DayBegin(context.now)) return;
  context.Keep(today(context));
}

void AddBlackHoleHandlers(Handlers& handlers) {
  handlers.Add(getUserData);
  handlers.Add(refreshRiftTimes);
  handlers.Add(sendRiftData);
  handlers.Add(getRankData);
}

}  // namespace tormelix::server
