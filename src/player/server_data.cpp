#include "player/server_data.h"

#include "content/tables/equipment_table.h"
#include "content/tables/item_table.h"
#include "content/tables/role_table.h"
#include "core/import.h"
#include "core/log.h"
#include "ui/window/msg_box.h"

namespace tormelix {
namespace {

bool logUnless(bool isKnown, std::string_view kind, int typeId) {
  if (!isKnown) GPerrorf("skipped {} {}, which has no row", kind, typeId);
  return isKnown;
}

}  // namespace

void ServerDataDecoder::LogProblems() const {
  for (const std::string& problem : Problems()) GPerrorf("skipped part of an update: {}", EscapeForLog(problem));
}

bool IsKnownRole(int typeId) { return logUnless(GImport<RoleTable>().Role.contains(typeId), "role", typeId); }

bool IsKnownItem(int typeId) { return logUnless(GImport<ItemTable>().Item.contains(typeId), "item", typeId); }

bool IsKnownEquipment(int typeId) {
  return logUnless(GImport<EquipmentTable>().Equipment.contains(typeId), "equipment", typeId);
}

void DropUnknown(RoleSaveData& role) {
  std::erase_if(role.Equipment, [](const auto& entry) { return !IsKnownEquipment(entry.second.TypeId); });
  for (auto& [slot, piece] : role.Equipment) {
    piece.RoleId = role.TypeId;
    piece.EquipPos = slot;
  }
}

void DropUnknown(UserSaveData& save) {
  std::erase_if(save.Role, [](const auto& entry) { return !IsKnownRole(entry.first); });
  std::erase_if(save.Item, [](const auto& entry) { return entry.second.Amount <= 0 || !IsKnownItem(entry.first); });
  for (auto& [typeId, role] : save.Role) role.TypeId = typeId;
  for (auto& [typeId, item] : save.Item) item.TypeId = typeId;
  for (auto& [type, shop] : save.Shop) shop.TypeString = type;
}

bool IsRefusal(const Value& reply) {
  const Value* ok = reply.Find("ok");
  return ok && *ok == Value(false);
}

bool ShowRefusal(const Value& reply) {
  if (!IsRefusal(reply)) return false;
  if (const Value* reason = reply.Find("msg"); reason && reason->IsString()) MSG_BOX::CreateTips(reason->AsString());
  return true;
}

}  // namespace tormelix
