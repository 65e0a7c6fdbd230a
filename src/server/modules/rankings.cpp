// The standings of the zodiac climb, until that mode keeps its own: the crew's strongest, each with a record drawn
// from the crew's seed and its level, so that a restart shows the same lists.
#include "content/messages/rankings.h"

#include <algorithm>

#include "content/tables/zodiac_table.h"
#include "server/game/world.h"
#include "server/modules/modules.h"

namespace tormelix::server {
namespace {

constexpr size_t kListed = 50;
constexpr int kConstellations = 12;
constexpr int64_t kWeek = 7 * 24 * 60 * 60;

uint64_t mix(uint64_t bits) {
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int drawBetween(uint64_t draw, int low, int high) { return low + static_cast<int>(draw % (high - low + 1)); }

// Every commander has a record; the lists take the best of them.
// Its place is a star of the climb, named by the zodiac's table.
msg::zodiac::RankRecord zodiacRecord(const Commander& commander, const ZodiacTable& zodiac, uint64_t seed,
                                     int64_t week) {
  const uint64_t draw = mix(seed ^ mix(static_cast<uint64_t>(commander.id) + static_cast<uint64_t>(week)));
  const int constellation = std::clamp(commander.level / 7 + drawBetween(draw, 0, 3), 1, kConstellations);
  const int star = drawBetween(draw >> 24, 1, std::max(1, zodiac.Zodiac.At(constellation).StarNumber));
  int cleared = star - 1;
  for (int before = 1; before < constellation; ++before) cleared += zodiac.Zodiac.At(before).StarNumber;
  return {.Progress = StarUid(constellation, star),
          .Score = cleared * 6 + drawBetween(draw >> 8, 0, 5),
          .FinishTime = week * kWeek + drawBetween(draw >> 16, 0, static_cast<int>(kWeek) - 1),
          .Name = commander.name,
          .Level = commander.level,
          .Head = commander.headId};
}

bool stronger(const msg::zodiac::RankRecord& a, const msg::zodiac::RankRecord& b) {
  if (a.Progress != b.Progress) return a.Progress > b.Progress;
  if (a.Score != b.Score) return a.Score > b.Score;
  return a.FinishTime < b.FinishTime;
}

std::vector<std::pair<int64_t, msg::zodiac::RankRecord>> zodiacStandings(Context& context, int64_t week) {
  const Crew& crew = context.GetWorld().GetCrew();
  const ZodiacTable& zodiac = context.tables.Get<ZodiacTable>();
  std::vector<std::pair<int64_t, msg::zodiac::RankRecord>> all;
  for (const Commander& commander : crew.ByStrength().first(std::min(crew.ByStrength().size(), kListed * 4))) {
    all.emplace_back(commander.id, zodiacRecord(commander, zodiac, crew.GetSeed(), week));
  }
  std::ranges::stable_sort(all, stronger, &std::pair<int64_t, msg::zodiac::RankRecord>::second);
  all.resize(std::min(all.size(), kListed));
  return all;
}

msg::zodiac::GetRankData::Reply zodiacRanks(const msg::zodiac::GetRankData&, Context& context) {
  const int64_t week = context.now / kWeek;
  msg::zodiac::GetRankData::Reply reply;
  for (auto& [id, record] : zodiacStandings(context, week)) reply.topFiftyPresent[id] = record;
  int rank = 0;
  for (auto& [id, record] : zodiacStandings(context, week - 1)) {
    record.Rank = ++rank;
    reply.topFiftyHistory[rank] = record;
  }
  return reply;
}

}  // namespace

void AddRankingHandlers(Handlers& handlers) { handlers.Add(zodiacRanks); }

}  // namespace tormelix::server
