// When a shop restocks, what a refresh costs, and which goods a player can be offered.
#pragma once

#include "content/tables/sell_table.h"

namespace tormelix {

// The manual refreshes made today.
int GetRefreshCount(const ShopSaveData& shop, int64_t dayBegin);

// Notes a manual refresh in the record.
void CountManualRefresh(ShopSaveData& shop, int64_t now, int64_t dayBegin);

// The price of the next manual refresh, after `refreshesToday`.
int GetRefreshMoney(const ShopRuleRow& rule, int refreshesToday);

bool IsAutoRefreshDue(const ShopSaveData& shop, int64_t now, int64_t dayBegin);

// The first of the rule's hours after `now`; none for a shop that keeps no hours.
std::optional<int64_t> NextAutoRefreshTime(const ShopRuleRow& rule, int64_t now);

// Fills a shop's slots for a player of that level, no row twice. `draw(n)` picks one of 0 to n - 1.
std::map<int, SellStatus> StockShop(const Tables& tables, ShopType shop, int playerLevel,
                                    const std::function<size_t(size_t)>& draw);

}  // namespace tormelix
