// The player's shops. Each offers slots that can be bought once, and is restocked by the hour or for a price. The
// seven types differ only in their rows of the sell table. Checking the player's money is the caller's.
#pragma once

#include "content/tables/item_table.h"
#include "content/tables/sell_table.h"
#include "core/object.h"

namespace tormelix::SHOP {

// On the shop, when the server has restocked it unasked.
inline constexpr EventType<> EVENT_SHOP_UPDATE{"EVENT_SHOP_UPDATE"};

class clsBase : public clsObject {
 public:
  struct OCI {
    std::shared_ptr<ShopSaveData> SaveData;
  };
  using Callback = std::function<void()>;

  explicit clsBase(OCI oci) : record_(std::move(oci.SaveData)) {}

  ShopType GetTypeString() const { return record_->TypeString; }
  const std::map<int, SellStatus>& GetSellStatusList() const { return record_->SellStatusList; }
  std::optional<int64_t> GetRefreshTime() const { return record_->RefreshTime; }
  std::optional<int64_t> GetAutoRefreshTime() const { return record_->AutoRefreshTime; }
  // The shop keeps its type.
  void SetSaveData(ShopSaveData record);

  // By a slot's `infoIndex`; null for one without a row.
  const GoodsRow* GetShopInfoByIndex(int index) const;
  const ItemRow* GetItemInfo(int index) const;
  const ShopRuleRow& GetRuleInfo() const;
  // What the player holds of the shop's currency.
  int64_t GetMoney() const;

  // Today's manual refreshes, and the price of the next.
  int GetRefreshCount() const;
  int GetRefreshMoney() const;
  void Refresh(Callback callback = {});
  // Does nothing, and does not call back, unless a restock is due.
  void AutoRefresh(Callback callback = {});
  // Nor does this for a slot that is sold out.
  void Buy(const SellStatus& status, Callback callback = {});

 private:
  void afterRefresh(std::map<int, SellStatus> slots);
  void afterBuy(int index);

  std::shared_ptr<ShopSaveData> record_;
};

// Opens the push `AutoRefresh`.
void Init();

// A shop that the caller keeps, and one that replaces the player's shop of its type.
std::shared_ptr<clsBase> Create(ShopType type, ShopSaveData saveData);
std::shared_ptr<clsBase> Load(ShopType type, ShopSaveData saveData);

// Ignored for a shop that the player does not hold.
void AutoRefresh(ShopType type, ShopSaveData saveData);

const SellTable::GoodsSheet& GetShopInfoByType(ShopType type);
// Null for a key without a row.
const GoodsRow* GetShopInfoByTypeIndex(ShopType type, int index);
const ShopRuleRow* GetRuleInfoByType(ShopType type);
const CoinTypeRow* GetResourceInfoByType(ResourceType resourceType);

}  // namespace tormelix::SHOP
