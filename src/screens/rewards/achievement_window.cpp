/*
 * Lists the player's achievements and claims the rewards of completed ones. RefreshWindow rebuilds
 * the list, and each row reads its texts, progress and rewards from the tables by its id. A tap on
 * a completed row sends the claim; a successful reply opens the reward box, updates the player's
 * achievements and then rebuilds the list if the window is still alive. The first row is also kept
 * for the guide, which is told where to point and what to leave readable.
 */
#include "screens/rewards/achievement_window.h"

#include "content/messages/achievement.h"
#include "content/messages/optional_guide.h"
#include "core/guide_events.h"
#include "core/hook.h"
#include "core/step_hook.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "net/network.h"
#include "player/achievement.h"
#include "player/activity.h"
#include "player/user.h"
#include "screens/common/features.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/guide_targets.h"
#include "screens/common/reward/common_reward_window.h"
#include "screens/rewards/reward_entries.h"
#include "screens/rewards/task_rows.h"

namespace tormelix::ACHIEVEMENT_WINDOW {
namespace {

using msg::achievement::ReceiveReward;

// The tags of a reward cell's picture and of its item cell.
constexpr int DAILYTASK_ITEM_NOT_REWARD_TAG = 10011;
constexpr int DAILYTASK_ITEM_REWARD_TAG = 10012;
constexpr REWARD_ENTRIES::CellTags kCellTags{
    .picture = DAILYTASK_ITEM_NOT_REWARD_TAG, .itemCell = DAILYTASK_ITEM_REWARD_TAG, .currencyItemsAsPictures = true};
constexpr std::string_view kList = GUIDE_TARGETS::Achievements::kList;
constexpr std::string_view kTitle = "panel.title";

// Checks both lookups before reading through them. A row's Init and claim dereference the same
// lookups, so a row may be made only for an id that has passed here. An achievement above the
// player's level stays out of the list.
bool isListed(int achievementId) {
  const HonorRow* honor = ACTIVITY::getHonorInfo(achievementId);
  const HonorTypeRow* type = ACTIVITY::getHonorTypeInfo(BigClassOf(achievementId));
  return honor && type && type->JudgeFunc && type->StorageType != HonorStorage::Unjudged &&
         honor->LevelRequirement <= USER::GetPlayer().GetLevel();
}

void reportGetReward() {
  NETWORK::Send(
      msg::optional_guide::FinishedOptionalGuide{.eventMainName = std::string{HOOK::HookType::GetReward.name}});
}

class clsAchievementWindow;

class clsAchievementInfoWidget : public UI_BASE::clsUIBase {
 public:
  clsAchievementInfoWidget(int achievementId, clsAchievementWindow& window)
      : clsUIBase({.jsonPath = "publish/ui_task_achievement_info.json"}), id_(achievementId), window_(window) {}

 private:
  void Init() override;
  void claim();

  int id_;
  clsAchievementWindow& window_;
  bool isReached_ = false;
  // Init sorts the reward entries into these four, and claim hands them to the reward box.
  ItemPairList items_;
  ResourceAmounts resources_;
  int exp_ = 0;
  int energy_ = 0;
};

class clsAchievementWindow : public WINDOW_BASE::clsWindowBase,
                             public GUIDE_TARGETS::GuideList,
                             public GUIDE_TARGETS::ObjectSight {
 public:
  clsAchievementWindow()
      : clsWindowBase({.jsonPath = GUIDE_TARGETS::LayoutPath(GUIDE_TARGETS::Achievements::kLayout),
                       .IsBucketBottom = false,
                       .AutoClose = true}) {}

  void RefreshWindow() {
    RemoveChildByPath(kList);
    // Dropped along with the old rows; otherwise, with nothing left to list, the guide would still
    // be given a row that is no longer in the window.
    firstRow_.reset();
    const USER::clsUser& user = USER::GetPlayer();
    // Two passes put the completed achievements first and keep the player's order within each
    // group: of A, B, C and D with B and D complete, the list shows B, D, A, C.
    for (const bool reached : {true, false}) {
      for (const auto& [bigClass, id] : user.GetAchievementList()) {
        if (isListed(id) && ACHIEVEMENT::IsComplete(user, id) == reached) {
          const auto row = AddChildByPath(kList, New<clsAchievementInfoWidget>(id, *this));
          if (!firstRow_) firstRow_ = row;
        }
      }
    }
    // Runs after the rows are added, since the scroll size has to cover the new content.
    UI_BASE::RefreshScrollViewSize(Child<engine::ScrollView>(kList));
  }

  // The whole row claims, but the player reads where to tap in its claim label and mark, beside its rewards: the guide
  // lights that part of it.
  std::optional<engine::Rect> FindListEntry(std::string_view path) const override {
    // Nothing is returned for another path, for an empty list, or while the first row is not
    // shown.
    if (path != kList || !firstRow_ || !firstRow_->GetCProto().IsShown()) return std::nullopt;
    const engine::Rect row = firstRow_->GetCProto().GetWorldBounds();
    const double rewardsEnd = firstRow_->Child("btn_get_reward.reward").GetWorldBounds().Right();
    // For a row from x 100 to 700 whose rewards end at 450, this is the strip from 450, 250 wide,
    // at the row's full height.
    return engine::Rect{rewardsEnd, row.y, row.Right() - rewardsEnd, row.height};
  }

  // Claiming, the player reads the window's title and what the row that he claims gives.
  void AddToSight(GUIDE_TARGETS::Sight& sight) const override {
    const auto& title = Child<engine::Widget>(kTitle);
    // The ink bounds are in the title's own coordinates, so they are carried into the world's, in
    // which the rewards' bounds are given too.
    sight.KeepBeside(std::string(kTitle), title.GetTransformToWorld().Bounds(title.GetInkBounds()));
    if (firstRow_ && firstRow_->GetCProto().IsShown())
      sight.KeepRead("the rewards to claim", firstRow_->Child("btn_get_reward.reward").GetWorldBounds());
  }

 private:
  void Init() override {
    clsWindowBase::Init();
    SetCloseBtnPath("panel.btn_close");
    RefreshWindow();
    AddEventListener(*this, WINDOW_BASE::EVENT_WINDOW_OPENED, [] {
      // Only a guide waiting for this step has it done and reported; the window opened at any
      // other time sends nothing.
      if (!HOOK::IsStepAwaited(GUIDE_STEP::GetReward_2)) return;
      HOOK::DoStep(GUIDE_STEP::GetReward_2);
      reportGetReward();
    });
    GUIDE_ANCHORS::Register(*this);
  }

  // The row whose reward the guide points at: the list puts the rows that can be claimed first.
  std::shared_ptr<clsAchievementInfoWidget> firstRow_;
};

void clsAchievementInfoWidget::Init() {
  clsUIBase::Init();
  const USER::clsUser& user = USER::GetPlayer();
  const HonorRow& honor = *ACTIVITY::getHonorInfo(id_);
  const HonorTypeRow& type = *ACTIVITY::getHonorTypeInfo(BigClassOf(id_));
  SetLabelText("btn_get_reward.title", type.Name);
  SetLabelText("btn_get_reward.desc", TASK_ROWS::FormatPrintf(honor.Desc, {honor.Param}));
  SetImage("btn_get_reward.img_bg.icon", honor.Icon);
  // Judged once, when the row is made. Progress made later shows, and can be claimed, only after
  // RefreshWindow has built new rows.
  isReached_ = ACHIEVEMENT::IsComplete(user, id_);
  SetVisible("btn_get_reward.get_reward", isReached_);
  SetVisible("btn_get_reward.img_get", isReached_);
  SetVisible("btn_get_reward.progress", !isReached_);
  if (!isReached_) {
    switch (type.StorageType) {
      case HonorStorage::Counter:
        SetLabelText("btn_get_reward.progress", "{}/{}", user.GetAccumulationNumbericalNumber(type.StorageName),
                     honor.Param);
        break;
      case HonorStorage::HeroesAtQuality:
        // The quality is the step's number, digits 3 to 6 of the id, as the judge reads it.
        SetLabelText("btn_get_reward.progress", "{}/{}", user.GetArmyNumberFromIndex(LittleClassOf(id_)), honor.Param);
        break;
      // The other kinds have no count to show, and this branch is reached only while the
      // achievement is incomplete, so it reads 0 of 1.
      default: SetLabelText("btn_get_reward.progress", "0/1"); break;
    }
  }
  // Each entry is both drawn as a cell and kept for the reward box. Experience, energy and the two
  // currencies have fields of their own there; any other id goes in as an item.
  for (const auto& entry : REWARD_ENTRIES::EntriesOf(honor.RewardId)) {
    AddChildByPath("btn_get_reward.reward", New<REWARD_ENTRIES::clsDailyTaskRewardItemWidget>(entry, kCellTags));
    const auto [entryId, amount] = entry;
    switch (entryId) {
      case REWARD_ENTRIES::EXP_ID: exp_ = amount; break;
      case REWARD_ENTRIES::ENERGY_ID: energy_ = amount; break;
      case REWARD_ENTRIES::GOLD_ID: resources_[mRESOURCE_TYPE_GAS] = amount; break;
      case REWARD_ENTRIES::MONEY_ID: resources_[mRESOURCE_TYPE_SPAR] = amount; break;
      default: items_.push_back(entry);
    }
  }
  TASK_ROWS::MakeClaimGesture(
      *this, "btn_get_reward", [this] { return isReached_; }, [this] { claim(); });
}

// Reached through the row's gesture, which is given isReached_ as its condition. The reward is
// gathered before sending, and the reply works on copies and on the window, not on this row, which
// a rebuild may have removed by then.
void clsAchievementInfoWidget::claim() {
  const std::string title = fmt::format("获得成就:{}", ACTIVITY::getHonorTypeInfo(BigClassOf(id_))->Name);
  const COMMON_REWARD_WINDOW::clsCommonRewardMsgWindow::OCI reward{.ItemAmountArray = items_,
                                                                   .ResourceAmountMap = resources_,
                                                                   .ExpAmount = exp_,
                                                                   .EnergyAmount = energy_,
                                                                   .Title = title};
  NETWORK::Send(ReceiveReward{id_}, [window = Ref(&window_), id = id_, reward](const ReceiveReward::Reply& reply) {
    // A refused claim opens no box and leaves the list as it is.
    if (!reply.ok) return;
    // The box that opens may be the lesson's next step, which takes the waiting hook away.
    const bool guided = HOOK::IsStepAwaited(GUIDE_STEP::GetReward_3);
    const auto box = COMMON_REWARD_WINDOW::Create(reward);
    box->SetIsNpcShow(false);
    box->SetCurrentRoleMap(COMMON_REWARD_WINDOW::HeldRoleTypeIdsOf(reply.currentRoleMap));
    box->Open();
    USER::clsUser& user = USER::GetPlayer();
    // The player's data is brought up to date before the rebuild, which reads it to choose and
    // order the rows. This happens even if the window has gone; only the rebuild depends on it.
    ACHIEVEMENT::getNextAchievement(user, id);
    user.RefreshAchievementSignals();
    if (IsAlive(window)) window->RefreshWindow();
    if (guided) reportGetReward();
  });
}

}  // namespace

// Lets the window be opened by its feature name, through the same Open that is called directly.
void Init() { FEATURES::Register(FEATURES::Window{"ACHIEVEMENT_WINDOW"}, Open); }

void Open() { WINDOW_BASE::Open<clsAchievementWindow>(); }

}  // namespace tormelix::ACHIEVEMENT_WINDOW
