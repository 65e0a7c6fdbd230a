/*
 * Turns a reward into rows of item cells, shows them in a pop-up sized to fit them, and may reveal
 * a hero when it closes. Init flattens items, experience, energy and resources into one list,
 * which addRows cuts into rows and fitRows makes room for. Later calls can append more rows or
 * fill a separate line of gains. The role ids held at Init are kept until closing, since by
 * default they tell a new hero from one already owned.
 */
#include "screens/common/reward/common_reward_window.h"

#include <algorithm>

#include "core/icon_paths.h"
#include "core/step_hook.h"
#include "engine/widgets/scroll_view.h"
#include "player/activity.h"
#include "player/item.h"
#include "player/user.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/guide_targets.h"
#include "screens/common/reward/common_auto_window.h"
#include "screens/common/reward/new_role_window.h"

namespace tormelix::COMMON_REWARD_WINDOW {
namespace {

// Marks an item as a hero card, whose Effect holds the role type id.
constexpr ItemType NPC_ITEM_TAG = ITEM::TYPE_ROLE_AUTO;

constexpr char kRows[] = "panel.layout.reward_panel.scrollview";
// Beyond three rows the pop-up would leave the screen, so the rest scrolls.
constexpr double kMaxRowsHeight = 420;

// One entry in the line of gains; addGain fills its "icon" and "number".
class clsSpecialRewardItemWidget : public UI_BASE::clsUIBase {
 public:
  clsSpecialRewardItemWidget() : clsUIBase({.jsonPath = "publish/ui_common_reward_res.json"}) {}
};

// The key in the sheet `RewardIcon` of a reward type that is neither item nor resource.
int iconKeyOf(std::string_view rewardType) {
  // The result is dereferenced without a check, so the reward type must be a name in
  // mREWARD_NAME_MAP.
  const auto* named = std::ranges::find(mREWARD_NAME_MAP, rewardType, [](const auto& entry) { return entry.first; });
  return ACTIVITY::getUidFromName(named->second).value();
}

// Resource types serve as keys directly, while reward types such as experience go through
// iconKeyOf first.
const RewardIconRow& iconRow(int key) { return ACTIVITY::getAllRewardIconInfo().At(key); }

}  // namespace

clsCommonRewardMsgWindow::clsCommonRewardMsgWindow(OCI oci)
    : clsWindowBase({.jsonPath = GUIDE_TARGETS::LayoutPath(GUIDE_TARGETS::CommonReward::kLayout),
                     .IsBucketBottom = false,
                     .AutoClose = true}),
      reward_(std::move(oci)) {}

void clsCommonRewardMsgWindow::Init() {
  clsWindowBase::Init();
  SetCloseBtnPath("panel.btn_close");
  SetCloseBtnPath("panel.layout.btn_ok");
  SetRewardTitle(reward_.Title);
  addRows(listCells());
  // Taken now rather than at closing: by then the player's list may already hold the hero just
  // won, who would then be shown as a duplicate.
  rolesAtCreation_ = CurrentRoleTypeIds();
  GUIDE_ANCHORS::Register(*this);
  // The reward lesson ends on the box of what its claim gave.
  AddEventListener(*this, WINDOW_BASE::EVENT_WINDOW_OPENED, [] { HOOK::DoStep(GUIDE_STEP::GetReward_3); });
}

// Gives everything an item id, so that experience, energy and resources can share the rows with
// real items. The order is items, experience, energy, resources.
ItemPairList clsCommonRewardMsgWindow::listCells() const {
  ItemPairList cells = reward_.ItemAmountArray;
  // An amount that is missing and one of 0 are both left out. The resources below have no such
  // test, so a resource of 0 still gets a cell.
  const auto addUnlessNone = [&cells](std::string_view rewardType, std::optional<int> amount) {
    if (amount.value_or(0) != 0) cells.emplace_back(iconRow(iconKeyOf(rewardType)).ItemID, *amount);
  };
  addUnlessNone(mREWARD_TYPE_TEAM_EXP, reward_.ExpAmount);
  addUnlessNone(mREWARD_TYPE_ENERGY, reward_.EnergyAmount);
  for (const auto& [type, amount] : reward_.ResourceAmountMap) {
    cells.emplace_back(iconRow(static_cast<int>(type)).ItemID, static_cast<int>(amount));
  }
  return cells;
}

// Appends to the rows already there. Six cells make a row of four and a row of two, because the
// bounded next stops at the end of the list. An empty list leaves the layout at its present
// height.
void clsCommonRewardMsgWindow::addRows(const ItemPairList& cells) {
  if (cells.empty()) return;
  for (auto first = cells.begin(); first != cells.end();) {
    const auto last = std::ranges::next(first, COMMON_AUTO_WINDOW::kItemsInRow, cells.end());
    AddChildByPath(kRows, COMMON_AUTO_WINDOW::CreateAutoItemList({first, last}, *this));
    first = last;
  }
  fitRows();
}

// Changes the scroll view and the panels around it by one shared difference, which keeps their
// margins. If the view is 140 high and the rows need 280, growth is 140; if they need 560, the cap
// makes it 420 - 140 = 280. A later call starts from the height already reached, so AddItems adds
// just what is missing. Rows lower than the view give a negative growth and shrink the panels.
void clsCommonRewardMsgWindow::fitRows() {
  auto& rows = Child<engine::ScrollView>(kRows);
  const double needed = rows.GetContent().MeasureChildren(engine::Flow::Vertical).height;
  const double growth = std::min(needed, kMaxRowsHeight) - rows.GetSize().height;
  for (const char* path : {kRows, "panel.layout.reward_panel", "panel.layout", "panel"}) {
    engine::Widget& widget = Child(path);
    UI_BASE::AddHeight(widget, growth);
  }
  // Resizing the panels does not move these two, so they shift by the same growth to keep their
  // distance from the upper edge.
  for (const char* path : {"panel.btn_close", "panel.layout.text_reward"}) {
    Child(path).SetPosition(Child(path).GetPosition() + engine::Vec2{0, growth});
  }
  rows.FitContent();
}

// Without a title the label keeps the text it has.
void clsCommonRewardMsgWindow::SetRewardTitle(const std::optional<std::string>& title) {
  if (title) SetLabelText("panel.layout.text_reward", *title);
}

void clsCommonRewardMsgWindow::AddItems(ItemPairList items) {
  addRows(items);
  // Replaces the list instead of extending it: the earlier rows stay on screen, but their items no
  // longer count for the hero reveal. The move comes after addRows, which still reads the items.
  reward_.ItemAmountArray = std::move(items);
}

// The kind and the type held by the id must agree. get_if gives null for the other alternative, so
// a mismatched pair, like ITEM_REWARD_TYPE, adds nothing.
void clsCommonRewardMsgWindow::AddSingleResource(int kind, RewardKey id, int64_t amount) {
  const auto* type = std::get_if<ResourceType>(&id);
  const auto* rewardType = std::get_if<std::string_view>(&id);
  if (kind == RESOURCE_REWARD_TYPE && type) addGain(CONST::RESOURCE_ICON_PATH_MAP(*type), amount);
  if (kind == NOT_RESOURCE_NOT_ITEM_REWARD_TYPE && rewardType)
    addGain(CONST::REWARD_ICON_PATH_MAP(*rewardType), amount);
}

void clsCommonRewardMsgWindow::AddResources(const ResourcePairList& resources) {
  for (const auto& [type, amount] : resources) AddSingleResource(RESOURCE_REWARD_TYPE, type, amount);
}

void clsCommonRewardMsgWindow::addGain(std::string_view icon, int64_t amount) {
  if (amount <= 0) return;
  const auto entry = AddChildByPath("panel.layout.reward_res", New<clsSpecialRewardItemWidget>());
  entry->SetImage("icon", icon);
  entry->SetLabelText("number", "+{}", amount);
}

void clsCommonRewardMsgWindow::afterClose() {
  revealHero();
  clsWindowBase::afterClose();
}

void clsCommonRewardMsgWindow::revealHero() const {
  // This return also guards the next line: past it, either isNpcShow_ is true or currentRoleMap_
  // has a value to dereference.
  if (!isNpcShow_ && !currentRoleMap_) return;
  RevealFirstHero(reward_.ItemAmountArray, isNpcShow_ ? rolesAtCreation_ : *currentRoleMap_);
}

std::set<int> CurrentRoleTypeIds() {
  std::set<int> owned;
  for (const auto& [typeId, role] : USER::GetPlayer().GetRoleList()) owned.insert(typeId);
  return owned;
}

// Stops at the first hero card, so further heroes in the same reward get no reveal. Ids without an
// item row are skipped, and the amount plays no part.
void RevealFirstHero(const ItemPairList& items, const std::set<int>& owned) {
  for (const auto& [itemTypeId, amount] : items) {
    const ItemRow* item = ITEM::GetItemInfo(itemTypeId);
    if (!item || item->Type != NPC_ITEM_TAG) continue;
    NEW_ROLE_WINDOW::clsNewRoleWindow::OCI hero{.RoleTypeId = item->Effect.value()};
    // For a hero already owned, the first entry of the replacement map becomes the item id and
    // count to show, so that map must not be empty.
    if (owned.contains(hero.RoleTypeId)) hero.ReplaceItemData = *ITEM::GetRoleReplaceItemMap(hero.RoleTypeId).begin();
    WINDOW_BASE::Open<NEW_ROLE_WINDOW::clsNewRoleWindow>(std::move(hero));
    return;
  }
}

std::shared_ptr<clsCommonRewardMsgWindow> Create(clsCommonRewardMsgWindow::OCI reward) {
  return WINDOW_BASE::Create<clsCommonRewardMsgWindow>(std::move(reward));
}

std::shared_ptr<clsCommonRewardMsgWindow> Open(clsCommonRewardMsgWindow::OCI reward) {
  return WINDOW_BASE::Open<clsCommonRewardMsgWindow>(std::move(reward));
}

ItemPairList ChangeRewardFormat(const ItemCounts& items) { return {items.begin(), items.end()}; }

ResourceAmounts ChangeResourceFormat(const ResourcePairList& resources) {
  ResourceAmounts amounts;
  for (const auto& [type, amount] : resources) amounts[type] = amount;
  return amounts;
}

}  // namespace tormelix::COMMON_REWARD_WINDOW
