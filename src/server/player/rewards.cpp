/*
 * Puts rewards into the player's save, along with the counts and mails that follow from them.
 * `Grant` takes a reward apart by kind; an item becomes a currency, tech points or its effect
 * where it has one, and otherwise goes into the bag. The functions call each other in a circle: an
 * item may grant a hero, and a hero already owned goes back through `Grant` as pieces. Currencies
 * and experience should pass through the helpers here, since a direct change to the save would
 * miss the tallies and level mails.
 */
#include "server/player/rewards.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/rules/player_stock.h"
#include "content/rules/role_upgrade.h"
#include "content/tables/item_table.h"
#include "content/tables/reward_table.h"
#include "content/tables/sell_table.h"
#include "server/player/mailer.h"
#include "server/player/tally.h"

namespace tormelix::server {
namespace {

constexpr int kTechPointItemId = 1025;

// Gas and spar that come from items or effects end here too, so they count toward the achievements
// like those granted directly.
void grantResource(Context& context, ResourceType resource, int64_t amount) {
  context.save.ResourceMap[resource] += amount;
  if (resource == ResourceType::mRESOURCE_TYPE_GAS) Tally(context, Deed::GainGas, amount);
  if (resource == ResourceType::mRESOURCE_TYPE_SPAR) Tally(context, Deed::GainCrystal, amount);
}

void grantEnergy(Context& context, int64_t amount) {
  context.save.Energy = CappedAdd(context.save.Energy, amount, kNoLimit);
}

void grantExp(Context& context, int64_t exp) {
  // The level must be read before the experience is added, since `AddPlayerExp` changes it in the
  // save. The two levels bound the gift mails, and the tally comes last so that it records the
  // level reached.
  const int before = context.save.Level;
  AddPlayerExp(context.tables, context.save, exp);
  SendLevelMails(context, before, context.save.Level);
  TallyStanding(context);
}

// An empty answer means that the item stands for no currency.
std::optional<ResourceType> currencyOf(const Tables& tables, int itemTypeId) {
  for (const auto& [resource, coin] : tables.Get<SellTable>().CoinType) {
    if (coin.ItemID == itemTypeId) return resource;
  }
  return std::nullopt;
}

// The order decides what an item becomes: a currency first, then tech points, then its effect at
// once, and last a place in the bag. A usable item skips the effect even if `GrantEffect` knows
// its type.
void grantItem(Context& context, int typeId, int count) {
  if (const auto currency = currencyOf(context.tables, typeId)) return grantResource(context, *currency, count);
  if (typeId == kTechPointItemId) return GrantTechPoints(context, count);
  // What the player can use is kept in the bag until then.
  const bool isUsable = context.tables.Get<ItemTable>().Item.At(typeId).Usable();
  if (!isUsable && GrantEffect(context, typeId, count)) return;

  ItemSaveData& held = context.save.Item[typeId];
  // The right side is evaluated before the assignment, so the old amount is still there to add to.
  // The whole record is replaced, and any field not named here falls back to its default.
  held = {.UserId = context.save.Id, .TypeId = typeId, .Amount = CappedAdd(held.Amount, count, kNoLimit)};
}

}  // namespace

void Grant(Context& context, const TypedRewardMap& reward) {
  for (const auto& [typeId, count] : reward.item) {
    if (count > 0) grantItem(context, typeId, count);
  }
  for (const auto& [resource, amount] : reward.resource) grantResource(context, resource, amount);
  if (reward.energy) grantEnergy(context, *reward.energy);
  if (reward.teamExp) grantExp(context, *reward.teamExp);
}

// Only builds the reward; the save changes when the result is passed to `Grant`.
TypedRewardMap WholeReward(const Tables& tables, std::string_view rewardId) {
  const RewardConfig* config = FindReward(tables, rewardId);
  Assert(config, fmt::format("no reward {}", rewardId));
  const RewardAmounts counts = config->NumberMap.value_or(RewardAmounts());
  const RewardAmounts amounts = config->NotItemNumMap.value_or(RewardAmounts());

  TypedRewardMap reward;
  for (const int typeId : config->DesList.value_or(std::vector<int>())) {
    // A listed item without a count, or with 0, is still given once.
    reward.item[typeId] = std::max(counts.Of(typeId), 1);
  }
  // An amount of 0 leaves its entry out, so that `Grant` does not touch that part of the save.
  if (const int gas = amounts.Of(kNotItemGas)) reward.resource[ResourceType::mRESOURCE_TYPE_GAS] = gas;
  if (const int cash = amounts.Of(kNotItemCash)) reward.resource[ResourceType::mRESOURCE_TYPE_SPAR] = cash;
  if (const int exp = amounts.Of(kNotItemExp)) reward.teamExp = exp;
  if (const int energy = amounts.Of(kNotItemEnergy)) reward.energy = energy;
  return reward;
}

void GrantRole(Context& context, int roleTypeId) {
  UserSaveData& save = context.save;
  const RoleRow& row = context.tables.Get<RoleTable>().Role.At(roleTypeId);
  // This must come before the assignment below, which would overwrite the owned hero's progress
  // with a fresh record.
  if (save.Role.contains(roleTypeId)) return Grant(context, {.item = GetRoleReplaceItemMap(row)});
  RoleSaveData& role = save.Role[roleTypeId] = {
      .SId = fmt::format("{}-{}", save.Id, roleTypeId), .UserId = save.Id, .TypeId = roleTypeId, .Star = row.InitStar};
  OpenSkills(row, role);
  // The recount reads `save.Role`, so the new hero must already be in it.
  TallyStanding(context);
}

void GrantRoleExp(Context& context, RoleSaveData& role, int64_t exp) {
  const RoleRow& row = context.tables.Get<RoleTable>().Role.At(role.TypeId);
  // The player's own level is an input too, so when one action gives experience to both, the order
  // of the two grants can matter.
  const LevelProgress reached = AddRoleExp(row, {role.Level, role.Exp}, exp, context.save.Level);
  role.Level = reached.level;
  role.Exp = reached.exp;
}

void GrantTechPoints(Context& context, int64_t points) {
  context.save.TechPoint = CappedAdd(context.save.TechPoint, points, kNoLimit);
}

// On false nothing has changed, and the caller still has to deal with the item, as `grantItem`
// does by putting it in the bag.
bool GrantEffect(Context& context, int itemTypeId, int count) {
  const ItemRow& row = context.tables.Get<ItemTable>().Item.At(itemTypeId);
  // Widened before multiplying: an effect of 50000 times a count of 50000 is 2500000000, more than
  // a 32-bit int holds. An item without an effect gives 0 but still answers true below if its type
  // is handled.
  const int64_t amount = int64_t{row.Effect.value_or(0)} * count;
  using enum ItemType;
  switch (row.Type) {
    case TYPE_GOLD_AUTO: grantResource(context, ResourceType::mRESOURCE_TYPE_GAS, amount); return true;
    case TYPE_CASH:
    case TYPE_CASH_AUTO: grantResource(context, ResourceType::mRESOURCE_TYPE_SPAR, amount); return true;
    case TYPE_ENERGY:
    case TYPE_ENERGY_AUTO: grantEnergy(context, amount); return true;
    case TYPE_EXP:
    case FleetExpAuto: grantExp(context, amount); return true;
    case TYPE_STARSKILL_DEBRIS:
    case TYPE_TECHNIC_BOOK: GrantTechPoints(context, amount); return true;
    case TYPE_ROLE_AUTO:
      // Here the effect is a hero's type id, not an amount. For a count of 3 and a hero not yet
      // owned, the first round adds the hero and the other two turn into pieces.
      for (int granted = 0; granted < count; ++granted) GrantRole(context, row.Effect.value());
      return true;
    default: return false;
  }
}

}  // namespace tormelix::server
