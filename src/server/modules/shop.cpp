// Server module SHOP. Goods change only when the client asks, so what it shows is always what it buys.
#include "content/messages/shop.h"

#include "content/rules/shop.h"
#include "server/modules/modules.h"
#include "server/player/rewards.h"
#include "server/player/stock.h"
#include "server/player/tally.h"

namespace tormelix::server {
namespace {

using namespace msg::shop;

const ShopRuleRow& ruleOf(const Context& context, ShopType type) {
  return context.tables.Get<SellTable>().Rule.At(type);
}

// Fills a shop's slots for the player's level. StockShop calls back with a number of choices and
// gets an index into them: for 8 choices, one from 0 to 7. The count must be at least 1, or the
// range would be empty.
std::map<int, SellStatus> drawGoods(Context& context, ShopType type) {
  return StockShop(context.tables, type, context.save.Level, [&](size_t count) {
    return static_cast<size_t>(context.random.Between(0, static_cast<int>(count) - 1));
  });
}

// The reference points into the save, so what refresh and buy change through it needs no separate
// store. The entry must exist already; fetch is what creates it.
ShopSaveData& ownShop(Context& context, ShopType type) {
  Require(context.save.Shop.contains(type), "商店还没有开张");
  return context.save.Shop.at(type);
}

// Opens the shop, or restocks it if that is due.
template <class Message>
WholeShop fetch(const Message& request, Context& context) {
  // The index operator adds an empty entry on the first request for this type, and that entry is
  // what ownShop finds later.
  ShopSaveData& shop = context.save.Shop[request.type];
  const int64_t dayBegin = context.clock.DayBegin(context.now);
  if (IsAutoRefreshDue(shop, context.now, dayBegin)) {
    // The new value is built in full before it is assigned, so GetRefreshCount still reads the old
    // shop and the count of manual refreshes is carried over the restock.
    shop = {.TypeString = request.type,
            .SellStatusList = drawGoods(context, request.type),
            .RefreshTime = context.now,
            .RefreshCount = GetRefreshCount(shop, dayBegin),
            .AutoRefreshTime = NextAutoRefreshTime(ruleOf(context, request.type), context.now)};
  }
  return {.data = shop};
}

Refresh::Reply refresh(const Refresh& request, Context& context) {
  ShopSaveData& shop = ownShop(context, request.type);
  const ShopRuleRow& rule = ruleOf(context, request.type);
  const int64_t dayBegin = context.clock.DayBegin(context.now);
  // The price follows from the refreshes already made, so it has to be paid before
  // CountManualRefresh adds this one.
  Pay(context, rule.RefreshResourceType, GetRefreshMoney(rule, GetRefreshCount(shop, dayBegin)));
  CountManualRefresh(shop, context.now, dayBegin);
  // Replaces the whole list, so the soldout marks go with the old goods.
  shop.SellStatusList = drawGoods(context, request.type);
  return {.data = shop.SellStatusList};
}

Buy::Reply buy(const Buy& request, Context& context) {
  auto& slots = ownShop(context, request.type).SellStatusList;
  // A slot sells once. The contains test comes first because at would throw for an index that the
  // shop does not have.
  Require(slots.contains(request.index) && !slots.at(request.index).soldout, "商品已经售完");
  SellStatus& slot = slots.at(request.index);
  // The request names a slot, and the slot names the goods: if slot 2 holds infoIndex 17, row 17
  // is sold at that row's price.
  const GoodsRow& goods = context.tables.Get<SellTable>().GetShopInfoByType(request.type).At(slot.infoIndex);
  Pay(context, goods.ResourceType, goods.Value);
  slot.soldout = true;
  // In the zodiac shop the ItemType names a buff rather than an item, so it goes to AddZodiacBuff
  // and nothing is granted to the stock.
  if (request.type == ShopType::Zodiac) {
    AddZodiacBuff(context, goods.ItemType);
  } else {
    Grant(context, {.item = {{goods.ItemType, goods.Amount}}});
  }
  Tally(context, Deed::BuyInShop);
  return {};
}

}  // namespace

void AddShopHandlers(Handlers& handlers) {
  // Both messages run the same code: opening a shop and asking for its automatic refresh each
  // restock it if due and answer with the whole shop.
  handlers.Add(fetch<GetShopData>);
  handlers.Add(fetch<AutoRefresh>);
  handlers.Add(refresh);
  handlers.Add(buy);
}

}  // namespace tormelix::server
