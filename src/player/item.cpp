/*
 * Keeps the bag in step with the server. Every change of a held item's count passes through
 * `SetAmount`, which writes it, announces it and releases the item at 0; the release in turn
 * removes the item from the player. Using and selling lower the count before they send, and
 * `Update` later overwrites it with the count the server gives.
 */
#include "player/item.h"

#include "content/messages/item.h"
#include "content/rules/crafting.h"
#include "content/rules/role_upgrade.h"
#include "core/import.h"
#include "player/role.h"
#include "player/server_data.h"
#include "player/user.h"
#include "ui/window/msg_box.h"

namespace tormelix::ITEM {

void clsItem::SetAmount(int value) {
  // The count is already stored when listeners run. Selling 2 of 5 sends from 5, to 3, and
  // `GetAmount` answers 3 by then.
  DispatchEvent(EVENT_ITEM_UPDATE, {.from = std::exchange(record_->Amount, value), .to = value});
  if (value <= 0) Release();
}

const ItemRow& clsItem::GetConfig() const { return GetItemDatas().At(GetTypeId()); }

bool clsItem::Use(int count) {
  // Debris of a star skill that the player has not activated is refused before anything is taken.
  if (IsStarSkillDebris(GetTypeId()) && !USER::GetPlayer().GetStarSkillGrades().contains(GetTypeId())) {
    MSG_BOX::CreateTips("你还没有激活这个星球技能，不能把它分解为科技点");
    return false;
  }
  if (!Usable() || !take(count)) return false;
  SendUnlessRefused(msg::item::Use{.typeId = GetTypeId(), .count = count}, [](const auto&) {});
  return true;
}

bool clsItem::Sell(int count) {
  if (!take(count)) return false;
  // A refusal's reply brings back the true count.
  SendUnlessRefused(msg::item::Sell{.typeId = GetTypeId(), .count = count}, [](const auto&) {});
  return true;
}

// Refuses counts below 1, since subtracting -2 would add 2 to the bag. It also refuses more than
// is held, so the count never drops below 0 this way.
bool clsItem::take(int count) {
  if (count <= 0 || !CheckItemAmount(count)) return false;
  SubAmount(count);
  return true;
}

void clsItem::AfterRelease() {
  clsChar::AfterRelease();
  // The player's record is about to lose this entry, and screens may still read the item.
  record_ = std::make_shared<ItemSaveData>(*record_);
  // There may be no player any more when the item is released.
  if (const auto user = USER::GetInstance()) user->RemoveItem(*this);
}

const ItemRow* GetItemInfo(int typeId) { return GetItemDatas().Find(typeId); }
const Sheet<int, ItemRow>& GetItemDatas() { return GImport<ItemTable>().Item; }
std::string GetIconPathByTypeId(int typeId) { return GetItemDatas().At(typeId).IconPath(); }

int GetAmountByTypeId(int typeId) {
  const auto user = USER::GetInstance();
  const auto item = user ? user->FindItem(typeId) : nullptr;
  return item ? item->GetAmount() : 0;
}

std::shared_ptr<clsItem> Load(ItemSaveData saveData) { return USER::GetPlayer().AddItem(saveData); }

// The numbers are totals, not differences: 3 for an item of which 5 are held leaves 3, and 0
// removes it. An item that is not held is created only for a positive count and a known type, and
// is announced once it is in the bag.
void Update(const ItemCounts& updateData) {
  USER::clsUser& user = USER::GetPlayer();
  for (const auto& [typeId, count] : updateData) {
    if (const auto item = user.FindItem(typeId)) {
      item->SetAmount(count);
    } else if (count > 0 && IsKnownItem(typeId)) {
      Load({.UserId = user.GetId(), .TypeId = typeId, .Amount = count});
      user.DispatchEvent(USER::EVENT_ITEM_CREATE, typeId);
    }
  }
}

bool CheckRequirement(int typeId) {
  const Requirement* recipe = GImport<ItemTable>().RecipeOf(typeId);
  return recipe && ROLE::CheckRequirement(USER::GetPlayer(), *recipe);
}

bool Manufacture(int typeId, std::function<void()> callback) {
  const Requirement* recipe = GImport<ItemTable>().RecipeOf(typeId);
  if (!recipe) return false;
  // The materials go before the request does, and the composed item is not added here.
  ROLE::ConsumeRequirement(USER::GetPlayer(), *recipe);
  SendUnlessRefused(msg::item::Manufacture{typeId}, [callback = std::move(callback)](const auto&) {
    if (callback) callback();
  });
  return true;
}

std::optional<Requirement> CheckOneKeyComp(int typeId) {
  return tormelix::CheckOneKeyComp(GetTables(), typeId, USER::GetPlayer().GetSaveData().Bag());
}

// Unlike `Manufacture`, spends nothing on the spot and checks nothing; the answer is true in every
// case.
bool ManufactureOneKey(int typeId, std::function<void()> callback) {
  SendUnlessRefused(msg::item::OneTouchManufacture{typeId}, [callback = std::move(callback)](const auto&) {
    if (callback) callback();
  });
  return true;
}

ItemCounts GetRoleReplaceItemMap(int roleTypeId) {
  return tormelix::GetRoleReplaceItemMap(ROLE::GetRoles().At(roleTypeId));
}

}  // namespace tormelix::ITEM
