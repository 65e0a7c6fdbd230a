#include "server/player/spoils.h"

#include <cmath>

#include "content/tables/chart_table.h"
#include "content/tables/item_table.h"
#include "server/player/rewards.h"

namespace tormelix::server {
namespace {

constexpr int kGasPerEnergy = 80;
constexpr int kGasPerEnergyAndChapter = 20;
constexpr double kDropChance = 0.5;
constexpr double kRolePieceChance = 0.35;
constexpr int kExpItemsLargestFirst[] = {1004, 1003, 1002, 1001};

struct HiddenReward {
  int planetId;
  int itemTypeId;
  int count;
  int gas;  // What it costs to put the item to use.
};

// Each comes just before the guide's lesson that needs it.
constexpr HiddenReward kHiddenRewards[] = {
    {10102, 1001, 3, 0},         // Experience for a hero.
    {10103, 602102, 10, 2000},   // The sniper's pieces.
    {10105, 51012, 10, 10000},   // A star skill's pieces.
    {10107, 601101, 20, 10000},  // The captain's second star.
    {10109, 1002, 2, 0},         // Experience for the latecomers.
    {10205, 702110, 1, 0},       // The flying healer.
    {10403, 1002, 4, 0},         // Experience again.
    {20409, 51001, 10, 10000},   // A second star skill.
    {30407, 701305, 1, 0},       // The rune priestess.
};

}  // namespace

PlanetTerms TermsOf(const Tables& tables, ChartTag tag, int planetId) {
  const ChartTable& chart = tables.Get<ChartTable>();
  const NebularRow& nebula = chart.Nebular.At(chart.Planet.At(planetId).Nebular);
  const int energy = nebula.On(tag).Energy;
  return {.energy = energy,
          .playerExp = static_cast<int>(std::lround(energy * nebula.TeamEXPCo)),
          .heroExp = static_cast<int>(std::lround(energy * nebula.NPCEXPCo)),
          .gas = energy * (kGasPerEnergy + kGasPerEnergyAndChapter * nebula.ChapterId)};
}

TypedRewardMap DrawDrops(Context& context, ChartTag tag, int planetId, bool isFirstWin) {
  const Tables& tables = context.tables;
  TypedRewardMap drops{.resource = {{ResourceType::mRESOURCE_TYPE_GAS, TermsOf(tables, tag, planetId).gas}}};
  const std::optional<std::string>& rewardId = tables.Get<ChartTable>().Planet.At(planetId).On(tag).Reward;
  if (!rewardId) return drops;

  for (const auto& [typeId, count] : WholeReward(tables, *rewardId).item) {
    const bool isRolePiece = tables.Get<ItemTable>().Item.At(typeId).Type == ItemType::TYPE_ROLE_PIECE;
    if (isFirstWin || context.random.Chance(isRolePiece ? kRolePieceChance : kDropChance)) drops.item[typeId] = count;
  }
  return drops;
}

// None holds energy, which the client would add once more when it shows the reward.
std::optional<TypedRewardMap> HiddenRewardOf(int planetId) {
  for (const HiddenReward& hidden : kHiddenRewards) {
    if (hidden.planetId != planetId) continue;
    TypedRewardMap reward{.item = {{hidden.itemTypeId, hidden.count}}};
    if (hidden.gas > 0) reward.resource[ResourceType::mRESOURCE_TYPE_GAS] = hidden.gas;
    return reward;
  }
  return std::nullopt;
}

TypedRewardMap BottleHeroExp(const Tables& tables, int exp) {
  TypedRewardMap bottles;
  for (const int typeId : kExpItemsLargestFirst) {
    const int size = tables.Get<ItemTable>().Item.At(typeId).Effect.value();
    if (exp >= size) bottles.item[typeId] = exp / size;
    exp %= size;
  }
  if (exp > 0) ++bottles.item[*std::rbegin(kExpItemsLargestFirst)];
  return bottles;
}

}  // namespace tormelix::server
