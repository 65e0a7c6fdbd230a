// Server module SIGNLOGIN: the calendar of the month, and the run of days on which the player came.
#include "content/messages/sign_login.h"

#include "base/lookup.h"
#include "content/rules/daily.h"
#include "server/modules/modules.h"
#include "server/modules/rewards_common.h"
#include "server/player/rewards.h"
#include "server/player/tally.h"

namespace tormelix::server {
namespace {

using namespace msg::sign_login;

// The n-th sign-in of the month takes the calendar's n-th prize, whatever the date.
Claimed signIn(const UserSignIn& request, Context& context) {
  UserSaveData& save = context.save;
  Require(!IsTodaySignIn(save), "今天已经签到过了");
  Require(request.day == std::ssize(save.SignInRecord) + 1, "签到日期不对");
  const LoginRow* prize = SignInPrize(context.tables, save.YearMonthDay, request.day);
  Require(prize, "今天没有签到奖励");
  Claimed reply{.ok = true, .currentRoleMap = CurrentRoleMap(context)};
  TypedRewardMap reward = WholeReward(context.tables, prize->RewardId);
  if (prize->IsDoubledAt(save.VipLevel)) {
    for (auto& [typeId, count] : reward.item) count *= 2;
    for (auto& [type, amount] : reward.resource) amount *= 2;
  }
  Grant(context, reward);
  SetTodaySignInInfo(save);
  Tally(context, Deed::SignIn);
  return reply;
}

Claimed receiveContinueLoginReward(const ReceiveContinueLoginReward& request, Context& context) {
  UserSaveData& save = context.save;
  const bool isWaiting = request.day >= 1 && request.day <= std::ssize(save.ContinueLoginTimeRecord) &&
                         Lookup(save.ContinueLoginRewardReceive, request.day).value_or(false);
  Require(isWaiting, "该奖励不能领取");
  const ContinueLoginRow* row = context.tables.Get<ActivityTable>().ContinueLogin.Find(request.day);
  Require(row, "该奖励不能领取");
  Claimed reply{.ok = true, .currentRoleMap = CurrentRoleMap(context)};
  Grant(context, WholeReward(context.tables, row->RewardId));
  SetContinueLoginRewardHasReceived(save, request.day);
  return reply;
}

// A new day may begin a new month of the calendar, and moves the run of logins on.
void signInDue(const UserSaveData& before, Context& context, int64_t) {
  const UserSaveData& save = context.save;
  if (before.YearMonthDay == save.YearMonthDay) return;
  context.PushAfterReply(ZeroRefreshLogicFunc{{.continueLoginTimeRecord = save.ContinueLoginTimeRecord,
                                               .continueLoginRewardReceive = save.ContinueLoginRewardReceive,
                                               .yearMonthDay = save.YearMonthDay,
                                               .signInRecord = save.SignInRecord,
                                               .timeNow = context.now}});
}

}  // namespace

void AddSignLoginHandlers(Handlers& handlers) {
  handlers.Add(signIn);
  handlers.Add(receiveContinueLoginReward);
  handlers.AddDue(signInDue);
}

}  // namespace tormelix::server
