// The chain of rewards for time spent online.
#pragma once

#include "content/tables/online_table.h"

namespace tormelix::ONLINE {

using enum OnlineRewardStatus::Kind;

OnlineRewardStatus GetOnlineRewardStatus();
// By position in the chain; null beyond its end.
const OnlineRewardRow* GetRewardInfoById(int key);
// Claims the current reward. The server refuses one that is not ready.
void RequestOnlineReward(std::function<void()> callback = {});

}  // namespace tormelix::ONLINE
