// The server modules, a file each. A new one adds its function here and to `AllHandlers`.
#pragma once

#include "content/messages/pay.h"
#include "server/game/handlers.h"

namespace tormelix::server {

Handlers AllHandlers();

void AddPayHandlers(Handlers& handlers);
void AddTencentMarketHandlers(Handlers& handlers);

BillMap UnfinishedBills(const Context& context);

}  // namespace tormelix::server
