// The recharge store: the packs of crystal that are sold for money.
#pragma once

#include "content/tables/tables.h"

namespace tormelix {

struct StoreRow {
  std::string Title;
  int Price = 0;  // In yuan.
  std::string ItemId;
  std::string IconPath;
  std::optional<int> Quality;               // Of the icon's frame; 1 when absent.
  std::optional<std::string> Desc;          // The bonus line under the name.
  std::optional<std::string> RestrictDesc;  // The same, for the offer that can be taken once.
  std::optional<std::string> RestrictItemId;
  std::optional<std::string> AppstoreProductId;
  TORMELIX_FIELDS(Title, Price, ItemId, IconPath, Quality, Desc, RestrictDesc, RestrictItemId, AppstoreProductId)
};

// What the server delivers for the goods of a pack.
struct StoreGoodsRow {
  int Cash = 0;
  TORMELIX_FIELDS(Cash)
};

// The store has no settings: the sheet stands empty.
struct StoreConfig {
  TORMELIX_FIELDS()
};

struct StoreTable {
  static constexpr std::string_view kPath = "autocode/store";
  static StoreTable Load(const TableFile& file);

  Sheet<int, StoreRow> Store;  // By position in the store, which is also the pack's type id.
  Sheet<std::string, StoreGoodsRow> Goods;
  StoreConfig Config;
  TORMELIX_FIELDS(Store, Goods, Config)
};

}  // namespace tormelix
