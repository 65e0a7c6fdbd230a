/*
 * Lists the day's tasks and claims their rewards. stateOf decides from the player's data and the
 * minute of the day whether a task is claimable, waiting or not listed at all, and both the list
 * and its rows rely on it. A claim changes nothing until the server replies; the reply updates the
 * player first and then rebuilds the list, because the rows are drawn from the player. Two server
 * pushes update the same player data and the clock, then work out the red dot again.
 */
#include "screens/rewards/daily_task_window.h"

#include <algorithm>

#include "base/lookup.h"

#include "content/messages/daily_task.h"
#include "core/time.h"
#include "engine/widgets/scroll_view.h"
#include "net/network.h"
#include "player/activity.h"
#include "player/user.h"
#include "player/vip.h"
#include "screens/common/features.h"
#include "screens/common/gameplay_entry.h"
#include "screens/common/guide_anchors.h"
#include "screens/rewards/reward_boxes.h"
#include "screens/rewards/reward_entries.h"
#include "screens/rewards/task_rows.h"
#include "ui/reddot.h"
#include "ui/window/msg_box.h"

namespace tormelix::DAILY_TASK_WINDOW {
namespace {

using msg::daily_task::ReceiveReward;

// The tags of a reward cell's picture and of its item cell.
constexpr int DAILYTASK_ITEM_NOT_REWARD_TAG = 100011;
constexpr int DAILYTASK_ITEM_REWARD_TAG = 100012;
constexpr REWARD_ENTRIES::CellTags kCellTags{.picture = DAILYTASK_ITEM_NOT_REWARD_TAG,
                                             .itemCell = DAILYTASK_ITEM_REWARD_TAG};
constexpr char kList[] = "panel.info_panel.scrollview";

// How a row's go-to opens its target.
using ShortcutKind::OPEN_WITH_NEW_SCENE;
using ShortcutKind::OPEN_WITH_WINDOW;
// A key that must match no task: the row built with it finds no record and shows its end text
// instead.
constexpr int kPlaceholder = -1;

// Minutes into the day, by the server-corrected clock in the device's zone.
int nowOfDay() {
  const DateTime now = TIME::GetClock().ToLocal(TIME::GetTimeNow());
  // Half past six in the evening gives 18 * 60 + 30 = 1110, the unit in which a task's window is
  // compared.
  return now.hour * 60 + now.minute;
}

enum class RowState { Claimable, Waiting };

// No value means that the task is not listed: the player's level is too low, the reward was
// already received, the time window is over, or a VIP task meets a player of VIP level 0.
std::optional<RowState> stateOf(const DailyTaskRow& task, const USER::clsUser& user, int now) {
  if (task.LevelRequirement > user.GetLevel() || user.GetDailyTaskRewardReceive(task.StorageName)) return std::nullopt;
  switch (task.TaskType) {
    case DailyTaskType::Counter: {
      const std::optional<int> count = user.GetDailyTaskNumber(task.StorageName);
      // A counter the player has no number for counts as waiting, not as an error.
      return count && *count >= task.Target() ? RowState::Claimable : RowState::Waiting;
    }
    case DailyTaskType::TimeWindow: {
      const auto window = task.Window();
      // Both ends belong to the window. With a window of 720 to 780, minute 719 waits, 720 and 780
      // are claimable, and 781 drops the task from the list. A task without a window waits all
      // day.
      if (!window || now < window->first) return RowState::Waiting;
      if (now <= window->second) return RowState::Claimable;
      return std::nullopt;
    }
    case DailyTaskType::Vip: return user.GetVipLevel() > 0 ? std::optional(RowState::Claimable) : std::nullopt;
  }
  return std::nullopt;
}

class clsDailyTaskWindow;

class clsDailyTaskInfoWidget : public UI_BASE::clsUIBase {
 public:
  clsDailyTaskInfoWidget(int key, clsDailyTaskWindow& window)
      : clsUIBase({.jsonPath = "publish/ui_task_info.json"}), key_(key), window_(window) {}

 private:
  void Init() override;
  void fill(const DailyTaskRow& task);
  void addRewards(const DailyTaskRow& task);
  void claim(const DailyTaskRow& task);

  int key_;
  // The row keeps a plain reference, so the window must outlive it; replies, which may come later
  // than both, use a checked Ref instead.
  clsDailyTaskWindow& window_;
  // Filled by addRewards and copied by claim, so the honour box names what the row showed.
  ItemPairList rewards_;
};

class clsDailyTaskWindow : public WINDOW_BASE::clsWindowBase {
 public:
  clsDailyTaskWindow()
      : clsWindowBase({.jsonPath = "publish/ui_task_panel.json", .IsBucketBottom = false, .AutoClose = true}) {}

  void RefreshPanel() {
    // Clears the rows inside the scroll view; the path itself stays in use, as the new rows are
    // added under it.
    RemoveChildByPath(kList);
    const USER::clsUser& user = USER::GetPlayer();
    // Read once for both passes. If the minute changed between them, a task could be listed twice
    // or not at all.
    const int now = nowOfDay();
    const auto& sheet = ACTIVITY::getAllDailyTaskInfo();
    // The comparison puts tasks with the higher level requirement first.
    const std::vector<int> keys = sort_by_value(sheet, [](const DailyTaskRow& at, const DailyTaskRow& later) {
      return at.LevelRequirement > later.LevelRequirement;
    });
    bool any = false;
    // Two passes over the same sorted keys put the claimable tasks on top and keep the level order
    // within each group. An unlisted task has no state, which differs from both passes, so it is
    // skipped twice.
    for (const RowState pass : {RowState::Claimable, RowState::Waiting}) {
      for (const int key : keys) {
        if (stateOf(sheet.At(key), user, now) != pass) continue;
        AddChildByPath(kList, New<clsDailyTaskInfoWidget>(key, *this));
        any = true;
      }
    }
    if (!any) AddChildByPath(kList, New<clsDailyTaskInfoWidget>(kPlaceholder, *this));
    UI_BASE::RefreshScrollViewSize(Child<engine::ScrollView>(kList));
  }

  // A task without a go-to event leaves the window open. With one, the window closes first, and
  // only the two known event types go on to enter the gameplay scene; they differ in whether the
  // scene is cut to.
  void OpenGoto(const DailyTaskRow& task) {
    if (!task.GotoEvent) return;
    Close();
    if (task.EventType != OPEN_WITH_NEW_SCENE && task.EventType != OPEN_WITH_WINDOW) return;
    UNIVERSE::EnterGameplayScene({.Name = task.Name,
                                  .LevelRequirement = task.LevelRequirement,
                                  .CutScene = task.EventType == OPEN_WITH_NEW_SCENE,
                                  .DoTouch = task.GotoEvent});
  }

 private:
  void Init() override {
    clsWindowBase::Init();
    SetCloseBtnPath("panel.btn_close");
    RefreshPanel();
    // A claim's reward may raise the player to the level of tasks not listed yet; it arrives after the claim's reply.
    AddEventListener(USER::GetPlayer(), USER::EVENT_USER_UPDATE, [this](const USER::FieldUpdate& update) {
      // Updates of other fields, or a Level written with the same value, do not rebuild the list.
      if (update.key == "Level" && update.from != update.to) RefreshPanel();
    });
    GUIDE_ANCHORS::Register(*this);
  }
};

void clsDailyTaskInfoWidget::Init() {
  clsUIBase::Init();
  // The lookup result decides the kind of row: no task shows the end text, hides the reward area
  // and takes the touch from its button.
  const DailyTaskRow* task = ACTIVITY::getDailyTaskInfo(key_);
  SetVisible("text_end", !task);
  SetVisible("btn_get_reward", task != nullptr);
  if (!task) {
    Child("btn_get_reward.btn_open").SetTouchable(false);
    return;
  }
  fill(*task);
}

void clsDailyTaskInfoWidget::fill(const DailyTaskRow& task) {
  const USER::clsUser& user = USER::GetPlayer();
  const int now = nowOfDay();
  SetVisible("btn_get_reward.img_get", false);
  SetLabelText("btn_get_reward.title", task.Name);
  SetLabelText("btn_get_reward.desc", TASK_ROWS::FormatPrintf(task.Desc, task.Param));
  const bool isClaimable = stateOf(task, user, now) == RowState::Claimable;
  auto& gotoButton = Child("btn_get_reward.btn_open");
  const auto showGoto = [&](bool shown) {
    SetVisible("btn_get_reward.btn_open", shown);
    gotoButton.SetTouchable(shown);
  };
  switch (task.TaskType) {
    case DailyTaskType::Counter: {
      const int count = user.GetDailyTaskNumber(task.StorageName).value_or(0);
      SetVisible("btn_get_reward.text_progress", false);
      // A claimable counter shows its target rather than the real count: with a target of 5, a
      // count of 7 reads 5/5, while a count of 3 reads 3/5.
      SetLabelText("btn_get_reward.progress", "{}/{}", isClaimable ? task.Target() : count, task.Target());
      // The go-to appears only while the counter is waiting and the task sets HideGoto to false;
      // an absent HideGoto hides it.
      showGoto(!isClaimable && !task.HideGoto.value_or(true));
      break;
    }
    case DailyTaskType::TimeWindow:
      SetVisible("btn_get_reward.progress", false);
      showGoto(false);
      SetVisible("btn_get_reward.text_progress", !isClaimable);
      // The label is visible only while the task waits. Its text tells a window that has not
      // opened yet from a task that has no window.
      SetLabelText("btn_get_reward.text_progress", task.Window() ? "未到领取时间" : "不可领取");
      break;
    case DailyTaskType::Vip:
      // It is always claimable, and its button would lie over the claim label.
      showGoto(false);
      SetVisible("btn_get_reward.progress", false);
      SetVisible("btn_get_reward.text_progress", false);
      break;
  }
  SetVisible("btn_get_reward.get_reward", isClaimable);
  SetVisible("btn_get_reward.img_get", isClaimable);
  addRewards(task);
  // The VIP description is formatted a second time, now with the amount of the first reward. This
  // must follow addRewards, which fills rewards_.
  if (task.TaskType == DailyTaskType::Vip && !rewards_.empty()) {
    SetLabelText("btn_get_reward.desc", TASK_ROWS::FormatPrintf(task.Desc, {rewards_.front().second}));
  }
  SetBtnClickedCB("btn_get_reward.btn_open", [this, &task] { window_.OpenGoto(task); });
  // The gesture takes the visibility of the claim label as its condition, so the label set above
  // also decides whether the row can be claimed.
  TASK_ROWS::MakeClaimGesture(
      *this, "btn_get_reward", [this] { return Child("btn_get_reward.get_reward").IsVisible(); },
      [this, &task] { claim(task); });
}

void clsDailyTaskInfoWidget::addRewards(const DailyTaskRow& task) {
  const int vipLevel = USER::GetPlayer().GetVipLevel();
  // A VIP task's reward depends on the player's current VIP level, not on the task. A level
  // without VIP info gives an empty id, and so a row without rewards.
  const std::string rewardId = task.TaskType == DailyTaskType::Vip
                                   ? VIP::GetVipInfo(vipLevel) ? VIP::GetVipInfo(vipLevel)->SweepVoucher : ""
                                   : task.RewardId;
  rewards_ = rewardId.empty() ? ItemPairList() : REWARD_ENTRIES::EntriesOf(rewardId);
  for (const auto& entry : rewards_) {
    AddChildByPath("btn_get_reward.reward", New<REWARD_ENTRIES::clsDailyTaskRewardItemWidget>(entry, kCellTags));
  }
}

// The row goes with the list, so what the box shows is copied first.
void clsDailyTaskInfoWidget::claim(const DailyTaskRow& task) {
  // The handler captures copies of the task and rewards and a Ref to the window, never the row
  // itself. The player may close the window before the reply comes, hence the IsAlive checks.
  NETWORK::Send(ReceiveReward{task.StorageName},
                [window = Ref(&window_), task, rewards = rewards_](const ReceiveReward::Reply& reply) {
                  USER::clsUser& user = USER::GetPlayer();
                  if (reply.ok) {
                    // Marked before the refresh: stateOf reads this mark, and without it the
                    // claimed task would be listed again.
                    user.SetDailyTaskRewardReceive(task.StorageName);
                    if (IsAlive(window)) window->RefreshPanel();
                    REDDOT::SetActive("task", user.IsDailyTaskCanReceive());
                    // Energy is written only when the reply both flags it and carries a value.
                    if (reply.isEnergy.value_or(false) && reply.energyValue) user.SetEnergy(*reply.energyValue);
                    std::vector<int> ids;
                    std::vector<int> amounts;
                    // The honour window takes ids and amounts as two lists, matched by index.
                    for (const auto& [id, amount] : rewards) {
                      ids.push_back(id);
                      amounts.push_back(amount);
                    }
                    TASK_HONOR_ITEM_WINDOW::Open(ids, amounts, TASK_HONOR_ITEM_WINDOW::kTypeDailyTask, task.Name);
                  } else if (reply.err) {
                    // A failed claim of a timed task can bring the server's own task lists. They
                    // replace the local ones before the refresh, so the rebuilt rows follow the
                    // server.
                    if (task.TaskType == DailyTaskType::TimeWindow) {
                      if (reply.dailyTaskOfType1Num) user.SetDailyTaskOfType1NumList(*reply.dailyTaskOfType1Num);
                      if (reply.dailyTaskRewardReceive) user.InitDailyTaskRewardReceive(*reply.dailyTaskRewardReceive);
                    }
                    if (IsAlive(window)) window->RefreshPanel();
                    MSG_BOX::Info("", *reply.err);
                  }
                });
}

// Each part of the push is optional, and a missing one leaves the player's value as it is. The red
// dot comes last, so that it is worked out from the updated data.
void zeroRefresh(const msg::daily_task::ZeroRefreshLogicFunc& push) {
  USER::clsUser& user = USER::GetPlayer();
  if (push.keyData.dailyTaskType1Num) user.SetDailyTaskOfType1NumList(*push.keyData.dailyTaskType1Num);
  if (push.keyData.dailyTaskRewardReceive) user.InitDailyTaskRewardReceive(*push.keyData.dailyTaskRewardReceive);
  if (push.keyData.timeNow) TIME::SetServerClientTimeDiff(*push.keyData.timeNow);
  REDDOT::SetActive("task", user.IsDailyTaskCanReceive());
}

void refreshReddot(const msg::daily_task::RefreshReddotFromServer& push) {
  TIME::SetServerClientTimeDiff(push.keyData.serverNowTime);
  REDDOT::SetActive("task", USER::GetPlayer().IsDailyTaskCanReceive());
}

}  // namespace

void Init() {
  FEATURES::Register(FEATURES::Window{"DAILY_TASK_WINDOW"}, Open);
  // The handlers are registered with the module, not with the window, so they do not depend on the
  // window being open.
  NETWORK::OnPush<msg::daily_task::ZeroRefreshLogicFunc>(zeroRefresh);
  NETWORK::OnPush<msg::daily_task::RefreshReddotFromServer>(refreshReddot);
}

void Open() { WINDOW_BASE::Open<clsDailyTaskWindow>(); }

}  // namespace tormelix::DAILY_TASK_WINDOW
