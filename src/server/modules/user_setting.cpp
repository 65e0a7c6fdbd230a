/*
 * Changes the player's head and name in its save, and proposes names by the same tests that a
 * rename applies. A proposed name is not reserved, so changeUserName tests it again when it is
 * asked for. Refusals of a rename travel as text in the reply, while those of a head go through
 * Require. In both, every check comes before the first write to the save.
 */
#include "content/messages/user_setting.h"

#include "content/rules/rename.h"
#include "content/tables/head_table.h"
#include "server/crew/crew.h"
#include "server/im/chat_world.h"
#include "server/modules/modules.h"
#include "server/player/stock.h"

namespace tormelix::server {
namespace {

using namespace msg::user_setting;

ChangeHead::Reply changeHead(const ChangeHead& request, Context& context) {
  const HeadRow* head = context.tables.Get<HeadTable>().Head.Find(request.headId);
  Require(head, "没有这个头像");
  Require(context.save.VipLevel >= head->VipRequirement.value_or(0), "VIP等级不足");
  context.save.HeadId = request.headId;
  return {.ok = true};
}

using RENAME_RULES::NameFault;

constexpr int kRandomNameTries = 64;

// With no chat world, no name counts as taken.
bool isTaken(const Context& context, std::string_view name) {
  return context.chat && context.chat->IsNameTaken(name, context.save.Id);
}

// The crew's names are made of the same parts.
RandomName::Reply randomName(const RandomName&, Context& context) {
  const auto pick = [&](int count) { return context.random.Between(0, count - 1); };
  for (int attempt = 0; attempt < kRandomNameTries; ++attempt) {
    const std::string name = ComposeName(pick);
    if (!NameFault(context.tables, name) && !isTaken(context, name) && name != context.save.NickName) {
      return {.ok = true, .randomName = name};
    }
  }
  // After 64 refused names the reply carries none, so the search is sure to end.
  return {};
}

RequestChangeUserName::Reply changeUserName(const RequestChangeUserName& request, Context& context) {
  const std::string& name = request.newName;
  if (const auto fault = NameFault(context.tables, name)) return {.err = std::string(*fault)};
  if (name == context.save.NickName) return {.err = "与当前名称相同"};
  if (isTaken(context, name)) return {.err = "该名称已被使用"};
  // A price of 0 skips the purse altogether, so a player without any spar entry can still take a
  // free rename.
  if (const int price = RENAME_RULES::PriceOf(context.save.ChangeNameTimes)) {
    const auto spar = context.save.ResourceMap.find(ResourceType::mRESOURCE_TYPE_SPAR);
    if (spar == context.save.ResourceMap.end() || spar->second < price) return {.err = "晶石不足"};
    Pay(context, ResourceType::mRESOURCE_TYPE_SPAR, price);
  }
  // Raised only after the price was read, which therefore depends on the changes made before this
  // one.
  context.save.ChangeNameTimes = context.save.ChangeNameTimes.value_or(0) + 1;
  context.save.NickName = name;
  return {.ok = true};
}

}  // namespace

void AddUserSettingHandlers(Handlers& handlers) {
  handlers.Add(changeHead);
  handlers.Add(randomName);
  handlers.Add(changeUserName);
}

}  // namespace tormelix::server
