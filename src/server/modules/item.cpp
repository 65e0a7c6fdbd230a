// Server module ITEM.
#include "content/messages/item.h"

#include "content/rules/crafting.h"
#include "content/tables/item_table.h"
#include "server/modules/modules.h"
#include "server/player/rewards.h"
#include "server/player/stock.h"

namespace tormelix::server {
namespace {

using namespace msg::item;

// Takes the payment before the row is looked up, and refuses a count of zero or less before `Pay`
// sees it. The row comes back as a reference into the table, so `use` and `sell` judge the item by
// what the table says of it.
const ItemRow& take(Context& context, int typeId, int count) {
  Require(count > 0, "物品不足");
  Pay(context, {.item = {{typeId, count}}});
  return context.tables.Get<ItemTable>().Item.At(typeId);
}

Use::Reply use(const Use& request, Context& context) {
  Require(take(context, request.typeId, request.count).Usable(), "这个物品不能使用");
  Require(!IsStarSkillDebris(request.typeId) || context.save.StarSkillGrades.contains(request.typeId),
          "你还没有激活这个星球技能，不能把它分解为科技点");
  GrantEffect(context, request.typeId, request.count);
  return {};
}

Sell::Reply sell(const Sell& request, Context& context) {
  // An item without a value in its row has no price and cannot be sold.
  const std::optional<int> price = take(context, request.typeId, request.count).Value;
  Require(price, "这个物品不能出售");
  // The price is widened before the multiplication: 50000 gas for each of 100000 items is
  // 5000000000, more than a 32-bit int holds.
  Grant(context, {.resource = {{ResourceType::mRESOURCE_TYPE_GAS, int64_t{*price} * request.count}}});
  return {};
}

Manufacture::Reply manufacture(const Manufacture& request, Context& context) {
  const Requirement* recipe = context.tables.Get<ItemTable>().RecipeOf(request.typeId);
  Require(recipe, "这个物品不能合成");
  // Pays one level of the recipe, so a material that is itself made must already be in the bag.
  Pay(context, *recipe);
  Grant(context, {.item = {{request.typeId, 1}}});
  return {};
}

// Walks the recipe depth first. An item already in the set ends its branch, materials included, so
// a material shared by two recipes is walked once.
void reportChain(Context& context, int typeId) {
  if (!context.reportedItems.insert(typeId).second) return;
  if (const Requirement* recipe = context.tables.Get<ItemTable>().RecipeOf(typeId)) {
    for (const auto& [material, count] : recipe->item) reportChain(context, material);
  }
}

OneTouchManufacture::Reply oneTouchManufacture(const OneTouchManufacture& request, Context& context) {
  const std::optional<Requirement> plan = PlanCompose(context.tables, request.typeId, context.save.Bag());
  Require(plan, "材料不足！");
  Pay(context, *plan);
  // Materials made on the way are not granted, just the requested item.
  Grant(context, {.item = {{request.typeId, 1}}});
  // The client has played the whole chain on its own copy of the bag, so it hears every item of it.
  reportChain(context, request.typeId);
  return {};
}

}  // namespace

void AddItemHandlers(Handlers& handlers) {
  handlers.Add(use);
  handlers.Add(sell);
  handlers.Add(manufacture);
  handlers.Add(oneTouchManufacture);
}

}  // namespace tormelix::server
