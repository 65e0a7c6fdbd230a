/*
 * Puts pieces on the player's heroes and enchants them. Each action pays from the bag or the purse
 * first and then sends its request; the piece itself changes only when the reply brings its new
 * record. New pieces reach a hero through `Load`, enchanted ones through `onEnchanted`, and both
 * ways end in an event on the hero, sent after the data is in place so that listeners read the new
 * state.
 */
#include "player/equipment.h"

#include "content/messages/equipment.h"
#include "content/rules/enchant.h"
#include "content/rules/role_upgrade.h"
#include "core/import.h"
#include "core/log.h"
#include "player/item.h"
#include "player/role.h"
#include "player/server_data.h"
#include "player/user.h"
#include "ui/window/msg_box.h"

namespace tormelix::EQUIPMENT {
namespace {

const EquipmentTable& table() { return GImport<EquipmentTable>(); }

// Splits each effect into its base and what the level adds: a value of 100 that `ValueAt` raises
// to 130 gives base 100 and dieta 30. An effect whose attribute has no display row is left out.
std::vector<EquipmentPropEntry> propsAt(const EquipmentRow& row, int level) {
  std::vector<EquipmentPropEntry> props;
  for (const EquipmentEffect& effect : row.Effect) {
    if (const StatsViewRow* view = ROLE::GetAttrConfig(effect.attr)) {
      props.push_back({*view, {.base = effect.value, .dieta = effect.ValueAt(level) - effect.value}});
    }
  }
  return props;
}

// Spends one of the bag item that the piece is made from. False, with nothing spent, when the type
// has no row or the bag holds no such item.
bool takeSourceItem(int equipmentTypeId) {
  const EquipmentRow* row = GetEquipmentInfo(equipmentTypeId);
  const auto item = row ? USER::GetPlayer().FindItem(row->SourceItem) : nullptr;
  if (item) item->SubAmount(1);
  return item != nullptr;
}

}  // namespace

const EquipmentRow& clsEquipment::GetConfig() const { return table().Equipment.At(GetTypeId()); }

std::vector<EquipmentPropEntry> clsEquipment::GetEquipmentProp() const { return propsAt(GetConfig(), GetLevel()); }

void clsEquipment::Unequip() {
  const auto role = USER::GetPlayer().FindRole(GetRoleId());
  // The slot may by now hold another piece, which must stay on, so the hero's piece is compared by
  // identity and not by type.
  if (role && role->GetEquipment(GetEquipPos()).get() == this) role->TakeOff(GetEquipPos());
}

std::optional<int> clsEquipment::GetExpLimit(int level) const {
  return table().QualityOf(GetTypeId()).GetExpLimit(level);
}

int clsEquipment::GetGoldPerPointCost() const { return table().QualityOf(GetTypeId()).GoldPerPoint; }

int clsEquipment::GetFumoPointTotal() const { return tormelix::GetFumoPointTotal(GetTables(), record_); }

// Nothing is spent until the quote exists and the player can pay both the items and their gold.
// The record is left alone here: level and points move only in `onEnchanted`.
bool clsEquipment::Fumo(const ItemCounts& items, std::function<void()> callback) {
  const std::optional<FumoQuote> quote = QuoteFumo(GetTables(), record_, items);
  if (!quote) return false;
  const Requirement cost{.item = items, .gold = quote->gold};
  USER::clsUser& user = USER::GetPlayer();
  if (!ROLE::CheckRequirement(user, cost)) return false;
  ROLE::ConsumeRequirement(user, cost);
  SendUnlessRefused(msg::equipment::Fumo{GetRoleId(), GetTypeId(), GetEquipPos(), items},
                    [self = Ref(this), callback = std::move(callback)](const auto& reply) {
                      self->onEnchanted(reply.data, callback);
                    });
  return true;
}

bool clsEquipment::FumoOneTouch(std::function<void()> callback) {
  const int price = GetFumoOneTouchCost(*this);
  USER::clsUser& user = USER::GetPlayer();
  // A finished piece costs 0, so it stops here before any crystal is spent or a request sent.
  if (price <= 0 || !user.CheckCash(price)) return false;
  user.SubCash(price);
  SendUnlessRefused(msg::equipment::FumoOneTouch{GetRoleId(), GetTypeId(), GetEquipPos()},
                    [self = Ref(this), callback = std::move(callback)](const auto& reply) {
                      self->onEnchanted(reply.data, callback);
                    });
  return true;
}

// Takes over the server's record whole. A reply without a record, or with a type that is not
// known, leaves the piece as it was, and then neither the event nor the callback runs.
void clsEquipment::onEnchanted(const std::optional<EquipmentSaveData>& data, const std::function<void()>& callback) {
  if (!data || !IsKnownEquipment(data->TypeId)) return;
  // Must come before the event, whose listeners may read the piece's new level.
  record_ = *data;
  if (const auto role = USER::GetPlayer().FindRole(GetRoleId())) {
    role->DispatchEvent(ROLE::EVENT_ROLE_EQUIPMENT_UPDATE, {.id = GetTypeId(), .pos = GetEquipPos()});
  }
  if (callback) callback();
}

const EquipmentRow* GetEquipmentInfo(int typeId) { return table().Equipment.Find(typeId); }

std::vector<EquipmentPropEntry> GetEquipmentPropMapBase(int typeId) {
  const EquipmentRow* row = GetEquipmentInfo(typeId);
  return row ? propsAt(*row, 0) : std::vector<EquipmentPropEntry>();
}

std::shared_ptr<clsEquipment> Load(const EquipmentSaveData& saveData) {
  // The hero comes from the record, not from the caller, so a reply is applied to whichever hero
  // it names.
  const auto role = USER::GetPlayer().FindRole(saveData.RoleId);
  if (!role) GPerrorf("skipped a piece for role {}, which the player lacks", saveData.RoleId);
  return role && IsKnownEquipment(saveData.TypeId) ? role->Wear(saveData) : nullptr;
}

void Equip(int roleTypeId, int equipmentTypeId, int slot) {
  const auto role = USER::GetPlayer().FindRole(roleTypeId);
  // The hero is looked up first, so an unknown one costs no item.
  if (!role || !takeSourceItem(equipmentTypeId)) return;
  NETWORK::Send(msg::equipment::Equip{roleTypeId, equipmentTypeId, slot}, [=](const auto& reply) {
    if (!reply.result) {
      MSG_BOX::CreateTips("装备失败！");
    } else if (reply.data && Load(*reply.data)) {
      role->DispatchEvent(ROLE::EVENT_ROLE_EQUIPMENT_EQUIP, {.id = equipmentTypeId, .pos = slot});
    }
  });
}

void OneTouchEquip(int roleTypeId) {
  const USER::clsUser& user = USER::GetPlayer();
  const auto role = user.FindRole(roleTypeId);
  if (!role) return;
  // The plan covers all slots at once and is drawn up before the first item is taken. Its pieces
  // then leave the bag one by one, ahead of the request.
  for (const auto& [slot, typeId] : PlanOneTouchEquip(GetTables(), role->Snapshot(), user.GetSaveData().Bag())) {
    takeSourceItem(typeId);
  }
  SendUnlessRefused(msg::equipment::OneTouchEquip{roleTypeId}, [role](const auto& reply) {
    if (!reply.data) return;
    ROLE::OneTouchEquipped filled;
    for (const EquipmentSaveData& piece : *reply.data) {
      // Lists only the slots whose piece was put on. One event then covers them all, so screens
      // refresh once and not for each piece.
      if (Load(piece)) filled.equipPosArray.push_back(piece.EquipPos);
    }
    role->DispatchEvent(ROLE::EVENT_ROLE_EQUIPMENT_ONETOUCH_EQUIP, filled);
  });
}

std::string GetEnchantmentLevelStr(int level) {
  const EnchantmentLevelRow* row = table().EnchantmentLevel.Find(level);
  return row ? row->EnchantmentName : "";
}

int GetFumoOneTouchCost(const clsEquipment& piece) {
  return tormelix::GetFumoOneTouchCost(GetTables(), piece.GetSaveData());
}

ItemCounts GetFumoReturn(int points) { return tormelix::GetFumoReturn(GetTables(), points); }

}  // namespace tormelix::EQUIPMENT
