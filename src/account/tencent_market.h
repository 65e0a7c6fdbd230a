// Tells the game server through which app market a new player came.
#pragma once

namespace tormelix::TENCENT_MARKET {

// Ends silently when the market does not know.
void CheckStatus();

}  // namespace tormelix::TENCENT_MARKET
