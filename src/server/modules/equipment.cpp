// Server module EQUIPMENT.
#include "content/messages/equipment.h"

#include <fmt/format.h>

#include "base/lookup.h"
#include "content/rules/enchant.h"
#include "content/rules/role_upgrade.h"
#include "content/tables/equipment_table.h"
#include "content/tables/item_table.h"
#include "server/modules/modules.h"
#include "server/player/stock.h"
#include "server/player/tally.h"

namespace tormelix::server {
namespace {

using namespace msg::equipment;

// Spends one source item and records the piece in the role's slot, for both equip and
// oneTouchEquip. It doesn't check whether the slot is taken: an entry already there would be
// overwritten, so equip tests that first.
EquipmentSaveData putOn(Context& context, RoleSaveData& role, int slot, int typeId) {
  // The bag counts items while a worn piece is known by its equipment type. The level limit and
  // the payment therefore go by itemId, the stored record by typeId.
  const int itemId = context.tables.Get<EquipmentTable>().Equipment.At(typeId).SourceItem;
  Require(context.tables.Get<ItemTable>().Item.At(itemId).UseLevel <= role.Level, "兵种等级不足");
  Pay(context, {.item = {{itemId, 1}}});
  // Player 7 with role type 12 at quality 3 and slot 2 gets the SId "7-12-3-2". The caller
  // receives a copy of the stored piece.
  return role.Equipment[slot] = {.SId = fmt::format("{}-{}-{}-{}", context.save.Id, role.TypeId, role.Quality, slot),
                                 .UserId = context.save.Id,
                                 .RoleId = role.TypeId,
                                 .TypeId = typeId,
                                 .EquipPos = slot};
}

Equip::Reply equip(const Equip& request, Context& context) {
  RoleSaveData& role = OwnRole(context, request.roleTypeId);
  const auto& slots = context.tables.Get<RoleTable>().Role.At(role.TypeId).EquipmentInfo.At(role.Quality);
  Require(Lookup(slots, request.slot) == request.equipmentTypeId && !role.Equipment.contains(request.slot),
          "装备失败！");
  return {.result = true, .data = putOn(context, role, request.slot, request.equipmentTypeId)};
}

OneTouchEquip::Reply oneTouchEquip(const OneTouchEquip& request, Context& context) {
  RoleSaveData& role = OwnRole(context, request.roleTypeId);
  std::vector<EquipmentSaveData> pieces;
  // The plan is computed once, before the first payment, so the items spent in the loop don't
  // alter it. An empty plan gives a reply without pieces.
  for (const auto& [slot, typeId] : PlanOneTouchEquip(context.tables, role, context.save.Bag())) {
    pieces.push_back(putOn(context, role, slot, typeId));
  }
  return {.data = pieces};
}

// Shared by both enchant requests, which name a piece by role, slot and type. The result refers
// into the role's own Equipment, so points added to it land there directly. A full piece is
// refused here, before either caller takes payment.
template <class Message>
EquipmentSaveData& pieceToEnchant(const Message& request, Context& context) {
  WornEquipment& worn = OwnRole(context, request.roleTypeId).Equipment;
  const auto piece = worn.find(request.slot);
  Require(piece != worn.end() && piece->second.TypeId == request.equipmentTypeId, "没有穿戴这件装备");
  Require(MissingFumoPoints(context.tables, piece->second) > 0, "装备已经强化到顶级");
  return piece->second;
}

Enchanted enchant(Context& context, EquipmentSaveData& piece, int64_t points) {
  AddFumoPoints(context.tables, piece, points);
  // Adding zero points is not counted as a deed.
  if (points > 0) Tally(context, Deed::Enchant);
  return {.data = piece};
}

Enchanted fumo(const Fumo& request, Context& context) {
  EquipmentSaveData& piece = pieceToEnchant(request, context);
  // The items first, so that only counts which the player holds are ever priced.
  Pay(context, {.item = request.items});
  const std::optional<FumoQuote> quote = QuoteFumo(context.tables, piece, request.items);
  Require(quote, "这个物品不能用于强化");
  Pay(context, ResourceType::mRESOURCE_TYPE_GAS, quote->gold);
  return enchant(context, piece, quote->points);
}

Enchanted fumoOneTouch(const FumoOneTouch& request, Context& context) {
  Require(VipAllowance(context, VIPFunc::OneKeyFumo) > 0, "VIP等级不足");
  EquipmentSaveData& piece = pieceToEnchant(request, context);
  // The price depends on the piece as it stands, so it is taken before enchant adds points. The
  // gap is likewise measured before the call: with 120 points missing, exactly 120 are passed on.
  Pay(context, ResourceType::mRESOURCE_TYPE_SPAR, GetFumoOneTouchCost(context.tables, piece));
  return enchant(context, piece, MissingFumoPoints(context.tables, piece));
}

}  // namespace

void AddEquipmentHandlers(Handlers& handlers) {
  handlers.Add(equip);
  handlers.Add(oneTouchEquip);
  handlers.Add(fumo);
  handlers.Add(fumoOneTouch);
}

}  // namespace tormelix::server
