// Server module SHOP.
#pragma once

#include "content/messages/replies.h"
#include "content/save_data.h"

namespace tormelix::msg::shop {

struct WholeShop {
  std::optional<ShopSaveData> data;
  TORMELIX_FIELDS(data)
};

// Fetches a shop that the login did not bring.
struct GetShopData {
  static constexpr std::string_view kModule = "SHOP", kAction = "GS01GetShopData";
  ShopType type = ShopType::Normal;
  TORMELIX_FIELDS(type)

  using Reply = WholeShop;
};

// Restocks for a price.
struct Refresh {
  static constexpr std::string_view kModule = "SHOP", kAction = "GS01Refresh";
  ShopType type = ShopType::Normal;
  TORMELIX_FIELDS(type)

  struct Reply {
    std::optional<std::map<int, SellStatus>> data;
    TORMELIX_FIELDS(data)
  };
};

// Restocks for nothing, when that is due.
struct AutoRefresh {
  static constexpr std::string_view kModule = "SHOP", kAction = "GS01AutoRefresh";
  ShopType type = ShopType::Normal;
  TORMELIX_FIELDS(type)

  using Reply = WholeShop;
};

struct Buy {
  static constexpr std::string_view kModule = "SHOP", kAction = "GS01Buy";
  ShopType type = ShopType::Normal;
  int index = 0;
  TORMELIX_FIELDS(type, index)

  using Reply = Done;
};

// The server has restocked a shop unasked.
struct Restocked {
  static constexpr std::string_view kModule = "SHOP", kFunction = "AutoRefresh";
  ShopType type = ShopType::Normal;
  ShopSaveData data;
  TORMELIX_FIELDS(type, data)
};

}  // namespace tormelix::msg::shop
