/*
 * Draws a prize by weight and returns it, without giving it to the player. A choice first draws
 * the number of a pool, builds that pool's id from its own family, and then draws an item there.
 * Both steps go through `RollWeights`, which takes one random number for each draw.
 */
#include "server/player/pools.h"

#include <fmt/format.h>

#include "content/tables/reward_table.h"

namespace tormelix::server {
namespace {

const RewardConfig& memberOf(const Tables& tables, std::string_view rewardId) {
  const RewardConfig* config = FindReward(tables, rewardId);
  Assert(config, fmt::format("no reward {}", rewardId));
  return *config;
}

// "choujiang.101" gives "choujiang"; an id without a dot is returned whole.
std::string familyOf(std::string_view rewardId) { return std::string(rewardId.substr(0, rewardId.find('.'))); }

}  // namespace

int RollWeights(Context& context, const std::map<int, int>& weights) {
  int64_t total = 0;
  for (const auto& [key, weight] : weights) total += std::max(weight, 0);
  Assert(total > 0, "nothing to draw from");
  int64_t pick = static_cast<int64_t>(context.random.Fraction() * static_cast<double>(total));
  // With weights 30 and 70 and a fraction of 0.5 the pick is 50: the first key leaves 20, the
  // second makes it negative and wins. Negative weights count as 0 here as in the total, or the
  // two would disagree.
  for (const auto& [key, weight] : weights) {
    pick -= std::max(weight, 0);
    if (pick < 0) return key;
  }
  return weights.rbegin()->first;
}

Prize RollPool(Context& context, std::string_view poolId) {
  const RewardConfig& pool = memberOf(context.tables, poolId);
  std::map<int, int> weights = pool.DesMap.value_or(std::map<int, int>());
  // The ids become map keys, so an item listed twice still has a weight of 1.
  if (weights.empty()) {
    for (const int typeId : pool.DesList.value_or(std::vector<int>())) weights[typeId] = 1;
  }
  const int typeId = RollWeights(context, weights);
  return {typeId, std::max(pool.NumberMap.value_or(RewardAmounts()).Of(typeId), 1)};
}

Prize RollChoice(Context& context, std::string_view choiceId) {
  const RewardConfig& choice = memberOf(context.tables, choiceId);
  const int pool = RollWeights(context, choice.DesMap.value_or(std::map<int, int>()));
  return RollPool(context, fmt::format("{}.{}", familyOf(choiceId), pool));
}

}  // namespace tormelix::server
