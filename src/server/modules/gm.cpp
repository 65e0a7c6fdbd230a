#include "content/messages/gm.h"

#include "base/text.h"
#include "content/tables/item_table.h"
#include "content/tables/role_table.h"
#include "server/modules/modules.h"
#include "server/player/rewards.h"

namespace tormelix::server {
namespace {

using namespace msg::gm;

constexpr int64_t kMostAtOnce = 1'000'000'000;

AddItem::Reply addItem(const AddItem& request, Context& context) {
  if (!context.gmRight || request.count <= 0 || request.count > kMostAtOnce) return {};
  if (!context.tables.Get<ItemTable>().Item.Find(request.itemTypeId)) return {};
  Grant(context, {.item = {{request.itemTypeId, request.count}}});
  return {.ok = true};
}

AddRoleInfo::Reply addRoleInfo(const AddRoleInfo& request, Context& context) {
  if (!context.gmRight || !context.tables.Get<RoleTable>().Role.Find(request.roleId)) return {};
  GrantRole(context, request.roleId);
  return {.ok = true};
}

// The player's resources by their numbers, and the three counters by their names.
AddPropValue::Reply addPropValue(const AddPropValue& request, Context& context) {
  if (!context.gmRight || request.amount < -kMostAtOnce || request.amount > kMostAtOnce) return {};
  UserSaveData& save = context.save;
  const auto add = [&](auto& value) { value = std::max<int64_t>(0, value + request.amount); };
  if (request.name == "Energy") {
    add(save.Energy);
  } else if (request.name == "SkillPoint") {
    add(save.SkillPoint);
  } else if (request.name == "TechPoint") {
    add(save.TechPoint);
  } else {
    const std::optional<int64_t> number = request.name == "Gold"   ? std::optional<int64_t>(1)
                                          : request.name == "Cash" ? std::optional<int64_t>(2)
                                                                   : ParseInt(request.name);
    if (!number || *number < 1 || *number > static_cast<int64_t>(ResourceType::BlackHoleCrystal)) return {};
    add(save.ResourceMap[static_cast<ResourceType>(*number)]);
  }
  return {.ok = true};
}

DoString::Reply doString(const DoString&, Context&) { return {.Msg = "服务器不执行代码"}; }

}  // namespace

void AddGmHandlers(Handlers& handlers) {
  handlers.Add(addItem);
  handlers.Add(addRoleInfo);
  handlers.Add(addPropValue);
  handlers.Add(doString);
}

}  // namespace tormelix::server
