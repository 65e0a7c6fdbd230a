// Server module ACHIEVEMENT.
#include "content/messages/achievement.h"

#include "content/rules/achievement.h"
#include "server/modules/modules.h"
#include "server/modules/rewards_common.h"
#include "server/player/rewards.h"

namespace tormelix::server {
namespace {

using msg::achievement::ReceiveReward;

// Only the step that the player works on in its class, once the shared judge passes it.
ReceiveReward::Reply receiveReward(const ReceiveReward& request, Context& context) {
  Require(isInAchievementList(context.save, request.achievementId), "该成就不是当前成就");
  Require(IsAchievementComplete(context.tables, context.save, request.achievementId), "成就尚未达成");
  ReceiveReward::Reply reply{.ok = true, .currentRoleMap = CurrentRoleMap(context)};
  const HonorRow& honor = context.tables.Get<ActivityTable>().Honor.At(request.achievementId);
  Grant(context, WholeReward(context.tables, honor.RewardId));
  getNextAchievement(context.tables, context.save, request.achievementId);
  return reply;
}

}  // namespace

void AddAchievementHandlers(Handlers& handlers) { handlers.Add(receiveReward); }

}  // namespace tormelix::server
