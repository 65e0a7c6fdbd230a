// Server module TENCENT_MARKET. There is no market here to ask, so the report is only acknowledged.
#include "content/messages/auth.h"
#include "server/modules/modules.h"

namespace tormelix::server {
namespace {

using msg::tencent_market::CheckStatus;

CheckStatus::Reply checkStatus(const CheckStatus&, Context&) { return {}; }

}  // namespace

void AddTencentMarketHandlers(Handlers& handlers) { handlers.Add(checkStatus); }

}  // namespace tormelix::server
