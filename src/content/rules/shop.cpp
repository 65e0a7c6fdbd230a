/*
 * Keeps a shop's refresh record, prices and times, and fills its slots. Manual refreshes are
 * counted per day through `CountToday`, and the count for today is what `GetRefreshMoney` takes to
 * price the next one. `StockShop` leaves the choice of goods to the caller's `draw`, so the same
 * picks give the same stock.
 */
#include "content/rules/shop.h"

#include "base/clock.h"
#include "content/rules/player_stock.h"

namespace tormelix {
namespace {

constexpr int kShopTimeZone = 8 * kSecondsPerHour;

std::vector<int> goodsOnOffer(const SellTable::GoodsSheet& goods, int group, int playerLevel) {
  std::vector<int> keys;
  // Both level limits are inclusive.
  for (const auto& [key, row] : goods) {
    if (row.Type == group && row.LowerLimit <= playerLevel && playerLevel <= row.UpperLimit) keys.push_back(key);
  }
  return keys;
}

}  // namespace

int GetRefreshCount(const ShopSaveData& shop, int64_t dayBegin) {
  return CountToday(shop.RefreshCount, shop.RefreshTime, dayBegin);
}

void CountManualRefresh(ShopSaveData& shop, int64_t now, int64_t dayBegin) {
  // The count must be read before the time moves: with the new time, yesterday's count would pass
  // for today's. An absent time compares as earlier than the day, so it is set too.
  shop.RefreshCount = GetRefreshCount(shop, dayBegin) + 1;
  // A count lapses with the day of its time.
  if (shop.RefreshTime < dayBegin) shop.RefreshTime = now;
}

int GetRefreshMoney(const ShopRuleRow& rule, int refreshesToday) {
  // Takes the price at the highest key not above the coming refresh. With prices 10 from 1 and 20
  // from 3, one refresh made gives 10 and two give 20.
  const auto dearer = rule.RefreshPrice.upper_bound(refreshesToday + 1);
  return dearer == rule.RefreshPrice.begin() ? 0 : std::prev(dearer)->second;
}

bool IsAutoRefreshDue(const ShopSaveData& shop, int64_t now, int64_t dayBegin) {
  return !shop.AutoRefreshTime || *shop.AutoRefreshTime < now || !shop.RefreshTime || *shop.RefreshTime < dayBegin;
}

std::optional<int64_t> NextAutoRefreshTime(const ShopRuleRow& rule, int64_t now) {
  if (rule.RefreshTime.empty()) return std::nullopt;
  // Midnight at UTC+8, as a UTC time: for 100000, 42400 seconds of the local day have passed,
  // which gives 57600.
  const int64_t midnight = now - (now + kShopTimeZone) % kSecondsPerDay;
  // The hours must ascend, because the first one after `now` is returned.
  for (const int64_t hour : rule.RefreshTime) {
    if (midnight + hour * kSecondsPerHour > now) return midnight + hour * kSecondsPerHour;
  }
  return midnight + kSecondsPerDay + rule.RefreshTime.front() * kSecondsPerHour;
}

std::map<int, SellStatus> StockShop(const Tables& tables, ShopType shop, int playerLevel,
                                    const std::function<size_t(size_t)>& draw) {
  const SellTable& table = tables.Get<SellTable>();
  std::map<int, SellStatus> slots;
  for (const auto& [group, wanted] : table.Rule.At(shop).Slots) {
    std::vector<int> keys = goodsOnOffer(table.GetShopInfoByType(shop), group, playerLevel);
    // A group that runs out of goods leaves fewer slots than wanted.
    for (int filled = 0; filled < wanted && !keys.empty(); ++filled) {
      const auto key = keys.begin() + static_cast<std::ptrdiff_t>(draw(keys.size()));
      // Numbers start at 1 and run on across the groups.
      const int index = static_cast<int>(slots.size()) + 1;
      slots[index] = {.index = index, .infoIndex = *key};
      keys.erase(key);
    }
  }
  return slots;
}

}  // namespace tormelix
