#include "server/modules/modules.h"

namespace tormelix::server {

Handlers AllHandlers() {
  Handlers handlers;
  AddPayHandlers(handlers);
  AddTencentMarketHandlers(handlers);
  return handlers;
}

}  // namespace tormelix::server
