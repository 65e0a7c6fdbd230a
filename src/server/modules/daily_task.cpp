// Server module DAILYTASK. The server's own data and clock decide every claim.
#include "content/messages/daily_task.h"

#include "content/rules/daily.h"
#include "server/modules/modules.h"
#include "server/modules/rewards_common.h"
#include "server/player/rewards.h"

namespace tormelix::server {
namespace {

using msg::daily_task::ReceiveReward;

// Searches by StorageName, not by the table's key, and answers the first match. The pointer refers
// to the row in the table; null means that no row has the name.
const DailyTaskRow* findTask(const Tables& tables, std::string_view storageName) {
  for (const auto& [key, task] : tables.Get<ActivityTable>().DailyTask) {
    if (task.StorageName == storageName) return &task;
  }
  return nullptr;
}

// Called only for states other than Claimable, so the default text covers just the states that are
// not listed.
std::string_view refusalOf(DailyTaskState state) {
  switch (state) {
    case DailyTaskState::InProgress: return "任务尚未完成";
    case DailyTaskState::NotYet: return "未到领取时间";
    case DailyTaskState::Unavailable: return "该任务不可领取";
    default: return "该任务已经领取或已过期";
  }
}

// A refusal is a reply of its own: the client rebuilds its list from it.
ReceiveReward::Reply receiveReward(const ReceiveReward& request, Context& context) {
  const DailyTaskRow* task = findTask(context.tables, request.storageName);
  if (!task) return {.err = "任务不存在"};
  const DailyTaskState state = StateOfDailyTask(*task, context.save, MinuteOfDay(context));
  if (state != DailyTaskState::Claimable) {
    ReceiveReward::Reply refusal{.err = std::string(refusalOf(state))};
    // Only tasks of this type send the day's counter and the claimed marks back with the refusal.
    if (task->TaskType == DailyTaskType::TimeWindow) {
      refusal.dailyTaskOfType1Num = context.save.DailyTaskOfType1Num;
      refusal.dailyTaskRewardReceive = context.save.DailyTaskRewardReceive;
    }
    return refusal;
  }

  const std::string rewardId = DailyTaskRewardId(context.tables, *task, context.save.VipLevel);
  // Checked before Grant, so a task without a reward for this VIP level is not marked as claimed.
  if (rewardId.empty()) return {.err = "该任务不可领取"};
  const TypedRewardMap reward = WholeReward(context.tables, rewardId);
  Grant(context, reward);
  context.save.DailyTaskRewardReceive[task->StorageName] = true;
  ReceiveReward::Reply reply{.ok = true};
  if (reward.energy) {
    reply.isEnergy = true;
    // Read after Grant, so it is the new total: 40 energy and a reward of 30 would answer 70, if
    // no cap applies.
    reply.energyValue = context.save.Energy;
  }
  return reply;
}

// At midnight the day's counters start again; when a task's window opens or closes, the badge may change.
void dailyDue(const UserSaveData& before, Context& context, int64_t since) {
  using namespace msg::daily_task;
  const bool isNewDay = !(before.YearMonthDay == context.save.YearMonthDay);
  if (isNewDay) {
    context.PushAfterReply(ZeroRefreshLogicFunc{{.dailyTaskType1Num = context.save.DailyTaskOfType1Num,
                                                 .dailyTaskRewardReceive = context.save.DailyTaskRewardReceive,
                                                 .timeNow = context.now}});
  }
  const DateTime then = context.clock.ToLocal(since);
  // The interval checked is (from, to]. On a new day it starts at -1, so that a window opening at
  // minute 0 still counts.
  const int from = isNewDay ? -1 : then.hour * 60 + then.minute;
  const int to = MinuteOfDay(context);
  const auto passes = [&](int minute) { return minute > from && minute <= to; };
  for (const auto& [key, task] : context.tables.Get<ActivityTable>().DailyTask) {
    const auto window = task.Window();
    // The window's last minute belongs to it, so it closes one minute later: a window of 720 to
    // 839 triggers at 720 and at 840. With from = 719 and to = 720 the opening passes; the next
    // check starts from 720 and does not repeat it.
    if (window && (passes(window->first) || passes(window->second + 1))) {
      context.PushAfterReply(RefreshReddotFromServer{{.serverNowTime = context.now}});
      // One push is enough, however many windows opened or closed.
      return;
    }
  }
}

}  // namespace

msg::achievement::RoleMap CurrentRoleMap(const Context& context) {
  msg::achievement::RoleMap roles;
  for (const auto& [typeId, role] : context.save.Role) roles[typeId] = true;
  return roles;
}

// Local time, from 0 to 1439: 13:05 gives 785.
int MinuteOfDay(const Context& context) {
  const DateTime now = context.clock.ToLocal(context.now);
  return now.hour * 60 + now.minute;
}

void AddDailyTaskHandlers(Handlers& handlers) {
  handlers.Add(receiveReward);
  handlers.AddDue(dailyDue);
}

}  // namespace tormelix::server
