// The standings of the black hole's rifts, until that mode keeps its own: the crew's strongest, each with a record
// drawn from the crew's seed and its level, so that a restart shows the same lists.
#include "content/messages/rankings.h"

#include <algorithm>

#include "server/game/world.h"
#include "server/modules/modules.h"

namespace tormelix::server {
namespace {

constexpr size_t kListed = 50;
int drawBetween(uint64_t draw, int low, int high) { return low + static_cast<int>(draw % (high - low + 1)); }

msg::blackhole::GetRankData::Reply blackholeRanks(const msg::blackhole::GetRankData&, Context& context) {
  const Crew& crew = context.GetWorld().GetCrew();
  msg::blackhole::GetRankData::Reply reply;
  for (const int rift : {msg::blackhole::RURADU_RIFT, msg::blackhole::VIRA_RIFT, msg::blackhole::RORAVED_RIFT}) {
    std::vector<msg::blackhole::RankRecord> records;
    for (const Commander& commander : crew.ByStrength().first(std::min(crew.ByStrength().size(), kListed * 2))) {
      const uint64_t draw = Random::Mix(crew.GetSeed() ^ Random::Mix(static_cast<uint64_t>(commander.id) * 4 + rift));
      const int formations = drawBetween(draw, 1, 5);
      const int64_t harm = commander.combat * drawBetween(draw >> 8, 6, 14) / 10;
      records.push_back({.Name = commander.name,
                         .Level = commander.level,
                         .Head = commander.headId,
                         .Score = harm / 100 + formations * 50,
                         .ZhenLieNum = formations,
                         .Harm = harm});
    }
    std::ranges::stable_sort(records, std::greater<>(), &msg::blackhole::RankRecord::Score);
    records.resize(std::min(records.size(), kListed));
    for (size_t i = 0; i < records.size(); ++i) reply.rankData[rift][static_cast<int>(i) + 1] = records[i];
  }
  return reply;
}

}  // namespace

void AddRankingHandlers(Handlers& handlers) { handlers.Add(blackholeRanks); }

}  // namespace tormelix::server
