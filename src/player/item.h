// The bag: one object for each kind of item that the player holds. Spending lowers a count at once, and the reply
// sets the true one.
#pragma once

#include "content/tables/item_table.h"
#include "player/char.h"

namespace tormelix::ITEM {

using enum ItemType;
using tormelix::IsStarSkillDebris;
using tormelix::StarSkillItemIdMap;

struct ItemUpdate {
  std::string_view key = "Amount";
  int from = 0;
  int to = 0;
};

// On the item, whenever its count is set; at 0, just before its release.
inline constexpr EventType<ItemUpdate> EVENT_ITEM_UPDATE{"EVENT_ITEM_UPDATE"};

class clsItem : public CHAR::clsChar {
 public:
  struct OCI {
    std::shared_ptr<ItemSaveData> SaveData;
  };

  explicit clsItem(OCI oci) : record_(std::move(oci.SaveData)) {}

  int64_t GetUserId() const { return record_->UserId; }
  int GetTypeId() const { return record_->TypeId; }
  int GetAmount() const { return record_->Amount; }
  // At 0 or less the item leaves the bag.
  void SetAmount(int value);
  void AddAmount(int delta) { SetAmount(GetAmount() + delta); }
  void SubAmount(int delta) { SetAmount(GetAmount() - delta); }
  bool CheckItemAmount(int count) const { return count <= GetAmount(); }

  const ItemRow& GetConfig() const;
  template <class Column>
  const Column& GetAttr(Column ItemRow::*column) const {
    return GetConfig().*column;
  }

  bool Usable() const { return GetConfig().Usable(); }
  // Both answer whether the request was sent.
  bool Use(int count);
  bool Sell(int count);

 private:
  void AfterRelease() override;

  bool take(int count);

  std::shared_ptr<ItemSaveData> record_;
};

// Null for a type without a row.
const ItemRow* GetItemInfo(int typeId);
const Sheet<int, ItemRow>& GetItemDatas();
// Throws for a type without a row.
std::string GetIconPathByTypeId(int typeId);
// 0 for an item that is not held, and before login.
int GetAmountByTypeId(int typeId);

// Puts the item into the bag.
std::shared_ptr<clsItem> Load(ItemSaveData saveData);
// The key "item" of a server update: the new counts.
void Update(const ItemCounts& updateData);

// Whether the item has a recipe that the player can pay. Short gas shows its box.
bool CheckRequirement(int typeId);
// Composes one, after `CheckRequirement`. The callback runs before the item arrives.
bool Manufacture(int typeId, std::function<void()> callback = {});
// What composing one with its missing materials would take; none when that is impossible, or none is missing.
std::optional<Requirement> CheckOneKeyComp(int typeId);
bool ManufactureOneKey(int typeId, std::function<void()> callback = {});

// The pieces given in place of a hero that the player already has.
ItemCounts GetRoleReplaceItemMap(int roleTypeId);

}  // namespace tormelix::ITEM
