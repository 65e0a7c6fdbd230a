// Server module ONLINE. A player goes through the chain once, and every visit counts toward it.
#include "content/messages/online.h"

#include "content/tables/online_table.h"
#include "server/modules/modules.h"
#include "server/player/rewards.h"

namespace tormelix::server {
namespace {

using msg::online::RequestReward;

RequestReward::Reply requestReward(const RequestReward&, Context& context) {
  const OnlineTable& chain = context.tables.Get<OnlineTable>();
  const int position = context.save.OnlineData.value_or(OnlineRecord()).RewardId;
  const OnlineRewardStatus status = chain.GetOnlineRewardStatus(position, context.save.SecondsOnline(context.now));
  Require(status.kind == OnlineRewardStatus::REWARD_STATUS_READY, "现在没有可以领取的奖励");
  Grant(context, WholeReward(context.tables, chain.Reward.At(position).RewardId));
  context.save.OnlineData = {.RewardId = position + 1};
  return {.RewardId = position + 1};
}

}  // namespace

void AddOnlineHandlers(Handlers& handlers) { handlers.Add(requestReward); }

}  // namespace tormelix::server
