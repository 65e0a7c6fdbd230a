/*
 * Fills two result pop-ups, one for a single item with its amount and one for a short row of
 * reward entries. Each records the hero types held when its Init runs, and afterClose compares the
 * rewards against a set of held types through RevealFirstHero before the base class finishes
 * closing. The single box also lets its caller replace that set or turn the reveal off, which must
 * be done before it closes.
 */
#include "screens/rewards/reward_boxes.h"

#include <algorithm>

#include "engine/action.h"
#include "player/item.h"
#include "screens/common/item_grid.h"
#include "screens/common/reward/common_reward_window.h"
#include "screens/rewards/reward_entries.h"

namespace tormelix {
namespace {

// The tags of a reward cell's picture and of its item cell.
constexpr int DAILYTASK_ITEM_NOT_REWARD_TAG = 100015;
constexpr int DAILYTASK_ITEM_REWARD_TAG = 100016;
constexpr REWARD_ENTRIES::CellTags kBoxTags{.picture = DAILYTASK_ITEM_NOT_REWARD_TAG,
                                            .itemCell = DAILYTASK_ITEM_REWARD_TAG};
constexpr int kShownRewards = 3;
constexpr double kSlotSpacing = 152;
constexpr engine::Color kTipGold{255, 180, 0};

// Grows past its size and settles.
void popIn(engine::Node& node) {
  // The scale is 0 before the action starts, so the node is not seen at full size first. It then
  // grows to 1.7 and ends at 1.0, whatever scale it had before.
  node.SetScale(0);
  node.Run(engine::act::Sequence({engine::act::ScaleTo(0.15, 1.7), engine::act::ScaleTo(0.2, 1.0)}));
}

}  // namespace

namespace ONE_REWARD_MSG_BOX {

clsOneRewardMsgBoxWindow::clsOneRewardMsgBoxWindow(int itemId, int num, int vipLevelRequirement, bool isVipTipsShow)
    : clsWindowBase(
          {.jsonPath = "publish/ui_dailyreward_daily_reward_msg.json", .IsBucketBottom = false, .AutoClose = true}),
      itemId_(itemId),
      num_(num),
      vipLevelRequirement_(vipLevelRequirement),
      isVipTipsShow_(isVipTipsShow) {}

void clsOneRewardMsgBoxWindow::Init() {
  clsWindowBase::Init();
  SetCloseBtnPath("panel.btn_close");
  SetCloseBtnPath("panel.btn_ok");
  const ItemRow* item = ITEM::GetItemInfo(itemId_);
  // An id without a row leaves the name empty.
  SetLabelText("panel.img_underframe.reward_name", item ? item->Name : "");
  SetLabelText("panel.img_underframe.reward_number", "{}", num_);
  // There are three cases. With the flag set, the tip is shown with the layout's own text. With
  // the flag off and a level such as 3, the tip names VIP3 in gold and pops in with the number.
  // With the flag off and level 0, the tip is hidden. The number is shown as given: any doubling
  // is done by the caller.
  if (!isVipTipsShow_ && vipLevelRequirement_ != 0) {
    SetLabelText("panel.img_underframe.tips", "VIP{}可获得双倍奖励", vipLevelRequirement_);
    SetColor("panel.img_underframe.tips", kTipGold);
    SetVisible("panel.img_underframe.tips", true);
    popIn(Child("panel.img_underframe.tips"));
    popIn(Child("panel.img_underframe.reward_number"));
  } else {
    SetVisible("panel.img_underframe.tips", isVipTipsShow_);
  }
  engine::Node& area = Child("panel.img_underframe.item_daily_reward");
  auto cell = ITEM_WINDOW::GridInfoOf(itemId_);
  cell.width = area.GetSize().width;
  cell.height = area.GetSize().height;
  AddChildByPath("panel.img_underframe.item_daily_reward", New<ITEM_WINDOW::clsItemGrid>(std::move(cell)));
  // Whether a hero is new is judged now: the reply's update may add it before the box closes.
  rolesAtCreation_ = COMMON_REWARD_WINDOW::CurrentRoleTypeIds();
}

void clsOneRewardMsgBoxWindow::afterClose() {
  // While isNpcShow_ is true, the set taken in Init is used and a map from the caller is ignored.
  // With the flag off, the caller's map is used, and without one nothing is revealed.
  if (isNpcShow_ || currentRoleMap_) {
    COMMON_REWARD_WINDOW::RevealFirstHero({{itemId_, num_}}, isNpcShow_ ? rolesAtCreation_ : *currentRoleMap_);
  }
  clsWindowBase::afterClose();
}

// For callers that need the setters first: the sign-in takes the box from here, sets both values
// and then opens it.
std::shared_ptr<clsOneRewardMsgBoxWindow> Create(int itemId, int num, int vipLevelRequirement, bool isVipTipsShow) {
  return WINDOW_BASE::Create<clsOneRewardMsgBoxWindow>(itemId, num, vipLevelRequirement, isVipTipsShow);
}

std::shared_ptr<clsOneRewardMsgBoxWindow> Open(int itemId, int num, int vipLevelRequirement, bool isVipTipsShow) {
  return WINDOW_BASE::Open<clsOneRewardMsgBoxWindow>(itemId, num, vipLevelRequirement, isVipTipsShow);
}

}  // namespace ONE_REWARD_MSG_BOX

namespace TASK_HONOR_ITEM_WINDOW {

clsTaskHonorItemWindow::clsTaskHonorItemWindow(ItemPairList rewards, int type, std::string taskName)
    : clsWindowBase({.jsonPath = "publish/ui_task_msg.json", .IsBucketBottom = false, .AutoClose = true}),
      rewards_(std::move(rewards)),
      type_(type),
      taskName_(std::move(taskName)) {}

void clsTaskHonorItemWindow::Init() {
  clsWindowBase::Init();
  SetCloseBtnPath("panel.btn_close");
  SetCloseBtnPath("panel.btn_ok");
  // For any other type, both labels stay as the layout has them and the name goes unused.
  if (type_ == kTypeDailyTask || type_ == kTypeAchievement) {
    SetLabelText("panel.text_task", type_ == kTypeDailyTask ? "完成任务：" : "获得成就：");
    SetLabelText("panel.task_name", taskName_);
  }
  const int shown = std::min(static_cast<int>(rewards_.size()), kShownRewards);
  const double middle = Child("panel.img_underframe").GetSize().width / 2;
  for (int slot = 1; slot <= kShownRewards; ++slot) {
    const std::string path = fmt::format("panel.img_underframe.item_{}", slot);
    SetVisible(path, slot <= shown);
    if (slot > shown) continue;
    // The slots that are used stand in the middle.
    engine::Node& area = Child(path);
    // Offsets are measured from the middle of the frame: two rewards stand at -76 and 76, three at
    // -152, 0 and 152. Dividing by 2.0 keeps the half slot that an even count needs.
    const double across = (slot - (shown + 1) / 2.0) * kSlotSpacing;
    // Half the width is taken off because the position is treated as the left edge of the area.
    area.SetPosition({middle + across - area.GetSize().width / 2, area.GetPosition().y});
    const auto entry =
        AddChildByPath(path, New<REWARD_ENTRIES::clsDailyTaskRewardItemWidget>(rewards_[slot - 1], kBoxTags));
    const engine::Size own = entry->GetCProto().GetSize();
    // Each axis is scaled by itself, so the entry fills the area even if its proportions change:
    // 100 wide in an area of 120 gives 1.2.
    entry->GetCProto().SetScale(area.GetSize().width / own.width, area.GetSize().height / own.height);
  }
  rolesAtCreation_ = COMMON_REWARD_WINDOW::CurrentRoleTypeIds();
}

// Every reward counts here, not only the three shown.
void clsTaskHonorItemWindow::afterClose() {
  ItemPairList items;
  // Entries for experience and currencies have negative ids and cannot be heroes, so they are
  // dropped here. The list may end up empty.
  std::ranges::copy_if(rewards_, std::back_inserter(items), [](const auto& entry) { return entry.first > 0; });
  COMMON_REWARD_WINDOW::RevealFirstHero(items, rolesAtCreation_);
  clsWindowBase::afterClose();
}

namespace {

ItemPairList zipped(const std::vector<int>& itemList, const std::vector<int>& numList) {
  // The loop below indexes both lists by the length of the first, so a shorter second list would
  // be read past its end. Lists {5, 7} and {1, 20} give the pairs (5, 1) and (7, 20); two empty
  // lists give no rewards, and the window then hides its slots.
  Assert(itemList.size() == numList.size(), "different length for item and it's number");
  ItemPairList rewards;
  for (size_t index = 0; index < itemList.size(); ++index) rewards.emplace_back(itemList[index], numList[index]);
  return rewards;
}

}  // namespace

std::shared_ptr<clsTaskHonorItemWindow> Create(const std::vector<int>& itemList, const std::vector<int>& numList,
                                               int type, std::string taskName) {
  return WINDOW_BASE::Create<clsTaskHonorItemWindow>(zipped(itemList, numList), type, std::move(taskName));
}

std::shared_ptr<clsTaskHonorItemWindow> Open(const std::vector<int>& itemList, const std::vector<int>& numList,
                                             int type, std::string taskName) {
  return WINDOW_BASE::Open<clsTaskHonorItemWindow>(zipped(itemList, numList), type, std::move(taskName));
}

}  // namespace TASK_HONOR_ITEM_WINDOW

}  // namespace tormelix
