#include "account/tencent_market.h"

#include "account/native.h"
#include "content/messages/auth.h"
#include "core/log.h"
#include "net/network.h"

namespace tormelix::TENCENT_MARKET {

void CheckStatus() {
  NATIVE::RequestMId([](bool success) {
    // The fields after these two are keys, which stay out of the log.
    const std::optional<std::string> market = success ? NATIVE::GetMId() : std::nullopt;
    if (!market) return;
    const msg::tencent_market::CheckStatus status{.marketId = NATIVE::FieldOf(market, 0).value_or(""),
                                                  .openId = NATIVE::FieldOf(market, 1).value_or("")};
    GPrintf("market id:{} openid:{}", status.marketId, status.openId);
    if (!status.marketId.empty() && status.marketId != "0") NETWORK::Send(status);
  });
}

}  // namespace tormelix::TENCENT_MARKET
