// The shops: their rules, their currencies and the goods that their slots are drawn from.
#pragma once

#include "content/save_data.h"
#include "content/tables/tables.h"

namespace tormelix {

struct ShopRuleRow {
  std::string Title;
  tormelix::ResourceType ResourceType = mRESOURCE_TYPE_GAS;  // What the shop shows as the player's money.
  std::map<int, int> RefreshPrice;                           // From which manual refresh of the day each price holds.
  tormelix::ResourceType RefreshResourceType = mRESOURCE_TYPE_GAS;
  std::vector<int> RefreshTime;  // The hours of the day, in UTC+8, at which the server restocks.
  std::map<int, int> Slots;      // How many slots the server fills from each group of goods.
  TORMELIX_FIELDS(Title, ResourceType, RefreshPrice, RefreshResourceType, RefreshTime, Slots)
};

struct CoinTypeRow {
  std::string Name;
  std::string Icon;
  int ItemID = 0;  // The item that stands for the currency in a cell.
  TORMELIX_FIELDS(Name, Icon, ItemID)
};

struct GoodsRow {
  int ItemType = 0;
  int Amount = 1;
  int Value = 0;  // The price.
  tormelix::ResourceType ResourceType = mRESOURCE_TYPE_GAS;
  int Type = 1;        // The group.
  int LowerLimit = 1;  // The player levels at which the server offers it.
  int UpperLimit = 100;
  TORMELIX_FIELDS(ItemType, Amount, Value, ResourceType, Type, LowerLimit, UpperLimit)
};

struct SellTable {
  using GoodsSheet = Sheet<int, GoodsRow>;

  static constexpr std::string_view kPath = "autocode/sell";
  static SellTable Load(const TableFile& file);

  Sheet<ShopType, ShopRuleRow> Rule;
  Sheet<ResourceType, CoinTypeRow> CoinType;
  GoodsSheet Normal, Auction, Black, TianTi, BlackHole, Dipper, Zodiac;
  TORMELIX_FIELDS(Rule, CoinType, Normal, Auction, Black, TianTi, BlackHole, Dipper, Zodiac)

  const GoodsSheet& GetShopInfoByType(ShopType shop) const;
};

}  // namespace tormelix
