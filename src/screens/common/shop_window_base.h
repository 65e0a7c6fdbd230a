// The window of the in-game shops: the goods of one shop two to a column, the player's money in the shop's currency, a
// refresh for a price and the hour of the next restock. Every shop window derives from it.
//
// A derived window calls the base's Init first, which builds the header and the first goods. After that it may hide
// the currency (hideResource), show the layout's other children ("panel.btn_refresh", "panel.time", "panel.text_time",
// "panel.text_zodiac", "panel.text_score", "panel.img_shiergong"), replace ItemClicked with a confirmation of its own
// (which still buys through Buy and redraws with loadData and loadScrollView), replace beforeOpen (an empty one opens
// without a restock) and beforeClose, and switch SetAutoClose.
#pragma once

#include <memory>
#include <vector>

#include "player/shop.h"
#include "screens/common/guide_targets.h"
#include "ui/window/window_base.h"

namespace tormelix::SHOP_WINDOW_BASE {

class clsShopWindowBase;

// One goods slot; inert when its row is missing.
class clsShopItem : public UI_BASE::clsUIBase {
 public:
  struct OCI {
    SellStatus Status;
    std::shared_ptr<SHOP::clsBase> Shop;
    std::function<void(const SellStatus&)> Callback;
  };

  explicit clsShopItem(OCI oci);

  const SellStatus& GetStatus() const { return oci_.Status; }
  const GoodsRow* GetShopInfo() const;
  int GetItemType() const;

 private:
  void Init() override;

  OCI oci_;
};

// A column of at most two slots, keyed 1 and 2.
class clsShopItemList : public UI_BASE::clsUIBase {
 public:
  struct OCI {
    std::map<int, SellStatus> Items;
    clsShopWindowBase* Window = nullptr;
    std::shared_ptr<SHOP::clsBase> Shop;
  };

  explicit clsShopItemList(OCI oci);

  const std::vector<std::shared_ptr<clsShopItem>>& GetItemList() const { return cells_; }

 private:
  void Init() override;

  OCI oci_;
  std::vector<std::shared_ptr<clsShopItem>> cells_;
};

// The confirmation of one purchase. It checks the price; buying is the caller's.
class clsShopBuyTips : public WINDOW_BASE::clsWindowBase, public GUIDE_TARGETS::Purchase {
 public:
  struct OCI {
    std::string name;
    std::string icon;
    int quality = 1;
    std::optional<ItemType> itemType;
    int count = 0;
    int amount = 0;
    int price = 0;
    std::optional<ResourceType> resourceType;
    std::string description;
    std::optional<int> equipmentID;
    std::function<void()> buyCb;
    std::function<void()> closeCb;
  };

  explicit clsShopBuyTips(OCI oci);

 private:
  void Init() override;
  void onOk();
  void fillDescription();

  OCI oci_;
};

// Keeps in sight what a player chooses goods by: the picture, name and price of each in view.
class clsShopWindowBase : public WINDOW_BASE::clsWindowBase, public GUIDE_TARGETS::Shop {
 public:
  struct OCI {
    std::shared_ptr<SHOP::clsBase> Shop;
  };

  explicit clsShopWindowBase(OCI oci);

  const std::shared_ptr<SHOP::clsBase>& GetShop() const { return shop_; }
  // In the order of the strip.
  const std::vector<std::shared_ptr<clsShopItem>>& GetItemList() const { return itemList_; }

  // The cells of goods priced in that currency, cheapest first; those without a row are left out.
  std::vector<std::shared_ptr<clsShopItem>> GetItemListByResourceType(ResourceType resourceType) const;
  // The cell's position point in the world, and its size.
  std::pair<engine::Vec2, engine::Size> GetItemPosAndCSize(const clsShopItem& cell) const;
  void AddToSight(GUIDE_TARGETS::Sight& sight) const override;

  // Opens the confirmation of a purchase.
  virtual void ItemClicked(const SellStatus& status);
  void Buy(const SellStatus& status, std::function<void()> callback);

 protected:
  void Init() override;
  // Restocks, when that is due.
  void beforeOpen() override;

  // The header's set-up runs once; the next-restock hour each time.
  void loadData();
  void loadScrollView();
  void hideResource(bool flag);
  void setMoneyText(int64_t amount);
  void updateMoney();
  void updateRefreshTime();
  void onRefreshClicked();
  void onRefreshConfirmed();

 private:
  void setUp();
  void centreGoods();

  std::shared_ptr<SHOP::clsBase> shop_;
  std::vector<std::shared_ptr<clsShopItem>> itemList_;
  bool isSetUp_ = false;
  double centringShift_ = 0;
};

// "今日18点" or "明日9点" for a player at that hour of the day in UTC+8; empty without hours.
std::string NextRefreshText(const std::vector<int>& refreshHours, int hourNow);

// The shop of that type, fetched from the server when the player does not hold it yet; then `open` with it.
void OpenShop(ShopType type, std::function<void(std::shared_ptr<SHOP::clsBase>)> open);

}  // namespace tormelix::SHOP_WINDOW_BASE
