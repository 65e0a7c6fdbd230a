#include "content/messages/user_setting.h"

#include "content/tables/head_table.h"
#include "server/modules/modules.h"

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

}  // namespace

void AddUserSettingHandlers(Handlers& handlers) { handlers.Add(changeHead); }

}  // namespace tormelix::server
