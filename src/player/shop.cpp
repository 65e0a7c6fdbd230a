#include "player/shop.h"

#include "content/messages/shop.h"
#include "content/rules/shop.h"
#include "core/import.h"
#include "core/time.h"
#include "player/item.h"
#include "player/server_data.h"
#include "player/user.h"

namespace tormelix::SHOP {
namespace {

const SellTable& table() { return GImport<SellTable>(); }

int64_t dayBegin() { return TIME::GetDayBeginTime(TIME::GetTimeNow()); }

}  // namespace

void clsBase::SetSaveData(ShopSaveData record) {
  record.TypeString = GetTypeString();
  *record_ = std::move(record);
}

const GoodsRow* clsBase::GetShopInfoByIndex(int index) const { return GetShopInfoByTypeIndex(GetTypeString(), index); }

const ItemRow* clsBase::GetItemInfo(int index) const {
  const GoodsRow* goods = GetShopInfoByIndex(index);
  return goods ? ITEM::GetItemInfo(goods->ItemType) : nullptr;
}

const ShopRuleRow& clsBase::GetRuleInfo() const { return table().Rule.At(GetTypeString()); }

int64_t clsBase::GetMoney() const { return USER::GetPlayer().GetResourceByType(GetRuleInfo().ResourceType); }

int clsBase::GetRefreshCount() const { return tormelix::GetRefreshCount(*record_, dayBegin()); }

int clsBase::GetRefreshMoney() const { return tormelix::GetRefreshMoney(GetRuleInfo(), GetRefreshCount()); }

void clsBase::Refresh(Callback callback) {
  SendUnlessRefused(msg::shop::Refresh{GetTypeString()},
                    [self = Ref(this), callback = std::move(callback)](const auto& reply) {
                      if (reply.data) self->afterRefresh(*reply.data);
                      if (callback) callback();
                    });
}

void clsBase::AutoRefresh(Callback callback) {
  if (!IsAutoRefreshDue(*record_, TIME::GetTimeNow(), dayBegin())) return;
  SendUnlessRefused(msg::shop::AutoRefresh{GetTypeString()},
                    [self = Ref(this), callback = std::move(callback)](const auto& reply) {
                      if (reply.data) self->SetSaveData(*reply.data);
                      if (callback) callback();
                    });
}

void clsBase::Buy(const SellStatus& status, Callback callback) {
  if (status.soldout) return;
  const msg::shop::Buy request{.type = GetTypeString(), .index = status.index};
  SendUnlessRefused(request, [self = Ref(this), index = status.index, callback = std::move(callback)](const auto&) {
    self->afterBuy(index);
    if (callback) callback();
  });
}

void clsBase::afterRefresh(std::map<int, SellStatus> slots) {
  CountManualRefresh(*record_, TIME::GetTimeNow(), dayBegin());
  record_->SellStatusList = std::move(slots);
}

void clsBase::afterBuy(int index) {
  for (auto& [slot, status] : record_->SellStatusList) status.soldout |= status.index == index;
}

void Init() {
  NETWORK::OnPush<msg::shop::Restocked>([](const auto& push) { AutoRefresh(push.type, push.data); });
}

std::shared_ptr<clsBase> Create(ShopType type, ShopSaveData saveData) {
  saveData.TypeString = type;
  return New<clsBase>({.SaveData = std::make_shared<ShopSaveData>(std::move(saveData))});
}

std::shared_ptr<clsBase> Load(ShopType type, ShopSaveData saveData) {
  return USER::GetPlayer().AddShop(type, std::move(saveData));
}

void AutoRefresh(ShopType type, ShopSaveData saveData) {
  const auto user = USER::GetInstance();
  const auto shop = user ? user->FindShop(type) : nullptr;
  if (!shop) return;
  shop->SetSaveData(std::move(saveData));
  shop->DispatchEvent(EVENT_SHOP_UPDATE);
}

const SellTable::GoodsSheet& GetShopInfoByType(ShopType type) { return table().GetShopInfoByType(type); }
const GoodsRow* GetShopInfoByTypeIndex(ShopType type, int index) { return GetShopInfoByType(type).Find(index); }
const ShopRuleRow* GetRuleInfoByType(ShopType type) { return table().Rule.Find(type); }
const CoinTypeRow* GetResourceInfoByType(ResourceType resourceType) { return table().CoinType.Find(resourceType); }

}  // namespace tormelix::SHOP
