#include "server/player/lifecycle.h"

namespace tormelix::server {

void StartNewPlayer(Context& context) { context.save.CurrentNewbieEvent = ""; }

void CatchUp(Context&) {}

void OnLogin(Context& context) { context.save.LoginTime = context.now; }

void OnRecharge(Context& context, int cash, int yuan) {
  context.save.ResourceMap[ResourceType::Spar] += cash;
  context.save.VipDeposit += yuan;
}

}  // namespace tormelix::server
