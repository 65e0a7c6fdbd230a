/*
 * Picks targets one at a time until the amount is reached or the candidates run out. Taunting
 * candidates are first split off into a pool of their own, and each round draws from that pool
 * while it has members, then from the rest.
 */
#include "battle/skill/pick_strategy.h"

#include "battle/buff/buff.h"
#include "battle/buff/buffed_attr.h"
#include "core/util.h"

namespace tormelix::PICK_STRATEGY {
namespace {

// The position of the first candidate with the least score.
template <class Score>
size_t findLeast(const EntityList& pool, Score score) {
  // The pool must not be empty, which the loop of the caller ensures.
  size_t best = 0;
  double least = score(*pool[0]);
  for (size_t i = 1; i < pool.size(); ++i) {
    if (const double value = score(*pool[i]); value < least) {
      least = value;
      best = i;
    }
  }
  return best;
}

size_t pickOne(PickStrategy strategy, const PickParam& param, Entity& reference, const EntityList& pool) {
  switch (strategy) {
    case PickStrategy::Random: return static_cast<size_t>(UTIL::Random(static_cast<double>(pool.size())));
    case PickStrategy::Nearest:
    case PickStrategy::Farthest: {
      // The sign turns a search for the most into one for the least: distances 3 and 7 become -3
      // and -7, and -7 wins as the farthest.
      const double sign = strategy == PickStrategy::Nearest ? 1 : -1;
      const Point3 origin = reference.GetPosition();
      return findLeast(pool, [&](Entity& each) { return sign * POINT::GetDistance(origin, each.GetPosition()); });
    }
    case PickStrategy::AttrLeast:
    case PickStrategy::AttrMost: {
      const double sign = strategy == PickStrategy::AttrLeast ? 1 : -1;
      return findLeast(pool, [&](Entity& each) { return sign * BUFF::GetBuffedNumber(each, param.attribute.value()); });
    }
    default: Fail(fmt::format("\"{}\" does not pick among candidates", NameOf(strategy)));
  }
}

}  // namespace

EntityList GenPickedTargetList(PickStrategy strategy, const PickParam& param, int amount, Entity& reference,
                               EntityList candidates) {
  // Neither the amount nor taunting matters here.
  if (strategy == PickStrategy::All) return candidates;

  EntityList taunting;
  if (!param.ignoreTaunt) {
    std::erase_if(candidates, [&](Entity* each) {
      const bool taunts = BUFF::HasStatus(*each, BUFF::STATUS::TAUNT);
      if (taunts) taunting.push_back(each);
      return taunts;
    });
  }

  EntityList picked;
  while (std::ssize(picked) < amount) {
    // With an amount of 3 and one taunter, the taunter comes first and two others follow. If picks
    // are repeatable the taunter stays in its pool and is picked all three times.
    EntityList& pool = taunting.empty() ? candidates : taunting;
    if (pool.empty()) break;
    const auto choice = pool.begin() + pickOne(strategy, param, reference, pool);
    picked.push_back(*choice);
    if (!param.repeatable) pool.erase(choice);
  }
  return picked;
}

}  // namespace tormelix::PICK_STRATEGY
