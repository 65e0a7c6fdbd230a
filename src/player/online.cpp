/*
 * Tells the state of the current online reward from the player's place in the chain and time
 * online, and moves that place when the server answers a claim.
 */
#include "player/online.h"

#include "content/messages/online.h"
#include "core/import.h"
#include "player/server_data.h"
#include "player/user.h"

namespace tormelix::ONLINE {

OnlineRewardStatus GetOnlineRewardStatus() {
  USER::clsUser& user = USER::GetPlayer();
  return GImport<OnlineTable>().GetOnlineRewardStatus(user.GetOnlineData().RewardId, user.GetOnlineTime());
}

const OnlineRewardRow* GetRewardInfoById(int key) { return GImport<OnlineTable>().Reward.Find(key); }

void RequestOnlineReward(std::function<void()> callback) {
  SendUnlessRefused(msg::online::RequestReward{}, [callback = std::move(callback)](const auto& reply) {
    // Stored before the callback runs, so a screen that asks for the status there sees the new
    // place.
    if (reply.RewardId) USER::GetPlayer().GetOnlineData().RewardId = *reply.RewardId;
    if (callback) callback();
  });
}

}  // namespace tormelix::ONLINE
