/*
 * Shows a star's enemy troops with a fight button, plays the opening of a star's box, and opens
 * the dipper's shop. The first two windows do not ask the model themselves: they are given their
 * data and actions when made, and whoever opened the box answers through ShowReward or
 * OnOpenRefused. A tap takes the box from shut to waiting, and the answer takes it back to shut or
 * on to opened; two flags hold that state. The reward then runs as a chain of animation callbacks,
 * with the close button at its end.
 */
#include "screens/dipper/dipper_windows.h"

#include <algorithm>
#include <iterator>

#include "content/messages/level_guide.h"
#include "core/guide_events.h"
#include "core/hook.h"
#include "core/log.h"
#include "core/step_hook.h"
#include "engine/action.h"
#include "net/network.h"
#include "player/item.h"
#include "player/user.h"
#include "screens/common/change_head_window.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/guide_targets.h"
#include "screens/common/role_grid_table.h"
#include "screens/common/shop_window_base.h"
#include "ui/armature.h"
#include "ui/widget/tab.h"

namespace tormelix::DIPPER {
namespace {

namespace act = engine::act;

// The head shown for an owner who comes without one.
constexpr int kDefaultHeadId = 21;
constexpr size_t kItemsPerRow = 5;
// Shared by the panels and the items, so that they land together.
constexpr double kFlySeconds = 0.5;
constexpr std::string_view kBoxArmature = "treasure_box";
// So that the lid, once open, stays inside the box's room.
constexpr double kBoxScale = 0.85;

}  // namespace

// The window keeps its own list of enemies, so a later change in the model does not reach a window
// that is already open.
clsFightInfoUI::clsFightInfoUI(int starId, std::vector<DipperEnemyData> enemies, std::function<void()> fight)
    : clsWindowBase({.jsonPath = GUIDE_TARGETS::LayoutPath(GUIDE_TARGETS::DipperFightInfo::kLayout),
                     .OpenType = WINDOW_BASE::OPEN_SCALE,
                     .IsBucketBottom = false,
                     .AutoClose = true}),
      starId_(starId),
      enemies_(std::move(enemies)),
      fight_(std::move(fight)) {}

void clsFightInfoUI::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  SetLabelText("bg_panel.title", "{}星", getStarInfoById(starId_).Name);
  SetCloseBtnPath("bg_panel.btn_close");
  SetBtnClickedCB("bg_panel.btn_fight", [this] { onFight(); });
  tabs_ = TAB::CreateController(&Child<engine::Node>("bg_panel"));
  // Buttons and pages are numbered from 1 in the layout, the list from 0. With two enemies, the
  // third button is hidden and gets no tab.
  for (int index = 1; index <= msg::dipper::kTroopsPerStar; ++index) {
    const std::string button = fmt::format("bg_panel.checkBox_{}", index);
    const bool present = static_cast<size_t>(index) <= enemies_.size();
    SetVisible(button, present);
    if (present) addTab(index, enemies_[static_cast<size_t>(index) - 1]);
  }
  // The first tab is chosen after all are built. With no enemies there is no front element to
  // take, hence the test.
  if (!tabs_->GetTabs().empty()) tabs_->SelectTab(*tabs_->GetTabs().front());
}

void clsFightInfoUI::AddToSight(GUIDE_TARGETS::Sight& sight) const {
  for (const auto& table : tables_) {
    // The tables of all tabs are kept in one list, so those on pages not chosen have to be passed
    // over here.
    if (!table->GetCProto().IsShown()) continue;
    for (const engine::Rect& unit : table->GetUnitBounds()) sight.KeepBeside("an enemy unit", unit);
  }
}

void clsFightInfoUI::OnRelease() {
  // The tabs, the tables and the fight callback, with all it captured, are let go before the base
  // class releases the window.
  ReleaseAndReset(tabs_);
  tables_.clear();
  fight_ = nullptr;
  clsWindowBase::OnRelease();
}

void clsFightInfoUI::afterOpen() {
  clsWindowBase::afterOpen();
  HOOK::DoStep(GUIDE_STEP::StartBeiDou_4);
}

// An entry emptied by CheckedEnemies still gets its tab, with the owner on the button and two
// tables without roles.
void clsFightInfoUI::addTab(int index, const DipperEnemyData& enemy) {
  const std::string button = fmt::format("bg_panel.checkBox_{}", index);
  const std::string page = fmt::format("bg_panel.array{}", index);
  const msg::dipper::EnemyOwner& owner = enemy.UserInfo;
  SetLabelText(button + ".name", owner.Name);
  SetLabelText(button + ".level", "Lv.{}", owner.Level);
  const auto head =
      AddChildByPath(button + ".head", USER_CHANGEHEAD_WINDOW::CreatePhotoUnitWidget(
                                           owner.HeadId.value_or(kDefaultHeadId), USER_CHANGEHEAD_WINDOW::PHOTO_RECT));
  const engine::Size frame = Child(button + ".head").GetSize();
  // Width and height are scaled apart, so the head fills its frame exactly: a head 120 wide in a
  // frame 90 wide is scaled by 0.75 across.
  head->GetCProto().SetScale(frame.width / head->GetSize().width, frame.height / head->GetSize().height);

  const RoleMap roles = RolesOf(enemy);
  const auto floors =
      AddChildByPath(page, New<clsUIBase>(clsUIBase::OCI{.jsonPath = "publish/ui_fight_info_floors.json"}));
  // Both tables are given the whole role map; the floor each was created with tells them apart.
  for (const Floor floor : {Floor::FLOOR_AIR, Floor::FLOOR_GROUND}) {
    const auto table = ROLE_GRID_TABLE::Create(floor, CONST::CAMP_DEFEND);
    floors->AddChildByPath(floor == Floor::FLOOR_AIR ? "air.table" : "ground.table", table);
    table->LoadDataByRoleMap(roles);
    tables_.push_back(table);
  }
  TAB::CreateTab(*tabs_, Child(button), &Child<engine::Node>(page), fmt::format("tab{}", index));
}

void clsFightInfoUI::onFight() {
  // A copy is called, because the callback may release this window, and OnRelease clears fight_
  // while it would still be running. Nothing after the call touches the window's members.
  if (const std::function<void()> fight = fight_) fight();
  // The guide's step is reported as finished just when the player's current guide event is this
  // one; other fights send nothing.
  if (USER::GetPlayer().GetLevelGuideEventName() == HOOK::HookType::StartBeiDou.name) {
    NETWORK::Send(msg::level_guide::FinishedLevelGuide{std::string{HOOK::HookType::StartBeiDou.name}});
  }
}

std::shared_ptr<clsFightInfoUI> GetFightInfoInstance() { return clsFightInfoUI::FindInstance(); }

std::shared_ptr<clsFightInfoUI> OpenFightInfo(int starId, std::vector<DipperEnemyData> enemies,
                                              std::function<void()> fight) {
  return WINDOW_BASE::Open<clsFightInfoUI>(starId, std::move(enemies), std::move(fight));
}

clsBoxUI::clsBoxUI(OCI oci)
    : clsWindowBase({.jsonPath = "publish/ui_beidou_bx.json", .OpenType = WINDOW_BASE::OPEN_SCALE}),
      oci_(std::move(oci)) {}

void clsBoxUI::Init() {
  clsWindowBase::Init();
  SetLabelText("panel.title", "{}星宝箱", getStarInfoById(oci_.StarId).Name);
  // The reward panels stay hidden until flyOut or the end of the lid's clip shows them.
  SetVisible("panel.money_panel", false);
  SetVisible("panel.score_panel", false);
  SetVisible("panel.reward_item", false);
  box_ = AddChildByPath("panel.treasure_box", ARMATURE::Create(kBoxArmature));
  box_->GetNode()->SetScale(kBoxScale);
  box_->SetPosition(Child("panel.treasure_box").GetSize().Center());
  box_->Play({.name = "play1", .loop = 0});
  SetBtnClickedCB("panel.treasure_box", [this] { onBoxTapped(); });
  // The close button is hidden and deaf until a refusal or the end of the reward calls
  // showCloseButton.
  SetVisible("panel.btn_close", false);
  Child("panel.btn_close").SetTouchable(false);
  SetBtnClickedCB("panel.btn_close", [this] { Close(); });
  // The window's event data tells whether a reward has been shown: false from here, true from
  // ShowReward on.
  SetEventData(false);
}

void clsBoxUI::OnRelease() {
  box_ = nullptr;
  clsWindowBase::OnRelease();
}

void clsBoxUI::onBoxTapped() {
  // One request at a time, and none after the reward: a second tap would ask for the same box
  // again.
  if (waiting_ || opened_) return;
  // Set before the call, so that an answer given within it, which clears the flag, is not
  // overwritten afterwards.
  waiting_ = true;
  Child("panel.treasure_box").SetTouchable(false);
  if (const auto openBox = oci_.CallbackMap.openBox) openBox(*this);
}

// opened_ stays false, so the player may tap again or leave. On a second try the close button
// stays up until ShowReward hides it.
void clsBoxUI::OnOpenRefused() {
  waiting_ = false;
  Child("panel.treasure_box").SetTouchable(true);
  showCloseButton();
}

void clsBoxUI::showCloseButton() {
  SetVisible("panel.btn_close", true);
  Child("panel.btn_close").SetTouchable(true);
}

void clsBoxUI::ShowReward(const TypedRewardMap& rewardMap) {
  waiting_ = false;
  // Set at once and not when the animation ends, so HasOpened is already true while the lid is
  // still moving.
  opened_ = true;
  SetEventData(true);
  SetVisible("panel.hint", false);
  // An earlier refusal may have left the close button up; it goes until the items have landed.
  SetVisible("panel.btn_close", false);
  Child("panel.btn_close").SetTouchable(false);
  // The rest waits for the lid's clip to end. The reward is captured by value because the caller's
  // reference need not last that long, and IfAlive drops the callback if the window has gone by
  // then.
  box_->Play({.name = "play2",
              .loop = 1,
              .onEnd = IfAlive(this, [this, rewardMap] {
                box_->Play({.name = "play3", .loop = 0});
                // A resource that the reward does not name counts as 0. The gas panel flies out
                // even then, while the coin panel stays hidden.
                const auto amount = [&](ResourceType type) {
                  const auto found = rewardMap.resource.find(type);
                  return found == rewardMap.resource.end() ? int64_t{0} : found->second;
                };
                const engine::Vec2 from = Child("panel.treasure_box").GetBounds().Center();
                const int64_t coins = amount(getConfig().ResourceType.Value);
                SetLabelText("panel.money_panel.reward_number", "{}", amount(mRESOURCE_TYPE_GAS));
                SetLabelText("panel.score_panel.reward_number", "{}", coins);
                engine::Widget& gas = Child("panel.money_panel");
                // Alone, the gas stands where the two would have met.
                if (coins == 0) gas.SetPosition({Child("panel").GetSize().width / 2, gas.GetPosition().y});
                // The gas has to be in its final place by now, since flyOut takes the panel's
                // present position as the place to land.
                flyOut("panel.money_panel", from);
                if (coins != 0) flyOut("panel.score_panel", from);
                fillItems(itemMap2List(rewardMap.item));
                engine::Widget& items = Child("panel.reward_item");
                // Read before the items are moved onto the box, or the flight would end where it
                // starts.
                const engine::Vec2 place = items.GetPosition();
                items.SetVisible(true);
                items.SetPosition(from);
                items.SetScale(0);
                // Growing and moving take the same half second, and the close button comes after
                // both.
                items.Run(act::Sequence(
                    {act::Parallel({act::ScaleTo(kFlySeconds, 1), act::MoveTo(kFlySeconds, place, act::SineIn())}),
                     act::Call(IfAlive(this, [this] { showCloseButton(); }))}));
              })});
}

void clsBoxUI::flyOut(std::string_view panel, engine::Vec2 from) {
  engine::Widget& widget = Child(panel);
  // The layout's position is the goal of the flight and must be read before the panel is put at
  // its start. A second call during a flight would take a point on the way for the goal.
  const engine::Vec2 place = widget.GetPosition();
  widget.SetVisible(true);
  widget.SetPosition(from);
  widget.Run(act::MoveTo(kFlySeconds, place));
}

void clsBoxUI::fillItems(const ItemPairList& items) {
  RemoveChildByPath("panel.reward_item");
  const engine::Size room = Child("panel.reward_item").GetSize();
  std::vector<std::shared_ptr<ITEM_FLOAT_DESC_WIDGET::clsItemGridWidget>> rows;
  double height = 0;
  // A first pass makes the rows and adds up their heights, because the top of the block is not
  // known until all are there.
  for (const ItemPairList& slice : RowsOf(items)) {
    const auto row = AddChildByPath("panel.reward_item", ITEM_FLOAT_DESC_WIDGET::Create());
    row->AddItems(slice);
    height += row->GetSize().height;
    rows.push_back(row);
  }
  // The rows stand one under the other, the block of them in the middle.
  double top = (room.height + height) / 2;
  // Heights run upwards, so the first row stands highest. In a room 200 high, two rows of 60 give
  // a top of (200 + 120) / 2 = 160 and stand at 100 and 40, with 40 left free above and below.
  // Each row is centred by its own width, so a short last row stands in the middle too.
  for (const auto& row : rows) {
    const engine::Size size = row->GetSize();
    top -= size.height;
    row->SetPosition({(room.width - size.width) / 2, top});
  }
}

ItemPairList itemMap2List(const std::map<int, int>& itemMap) {
  ItemPairList items;
  for (const auto& [typeId, amount] : itemMap) {
    // Unknown items must go before the sort, which reads the quality through GetItemInfo without a
    // test for null.
    if (!ITEM::GetItemInfo(typeId)) {
      GPerrorf("skipped item {} of a dipper box, which has no row", typeId);
      continue;
    }
    items.emplace_back(typeId, amount);
  }
  // The sort is stable, so items of equal quality keep the map's order by id: ids 3, 5 and 8 of
  // quality 2, 4 and 2 come out as 5, 3, 8.
  std::ranges::stable_sort(items, std::greater<>(),
                           [](const auto& item) { return ITEM::GetItemInfo(item.first)->Quality; });
  return items;
}

std::vector<ItemPairList> RowsOf(const ItemPairList& items) {
  std::vector<ItemPairList> rows;
  // Twelve items make rows of 5, 5 and 2; an empty list makes no row at all.
  for (size_t first = 0; first < items.size(); first += kItemsPerRow) {
    const size_t last = std::min(first + kItemsPerRow, items.size());
    rows.emplace_back(items.begin() + static_cast<std::ptrdiff_t>(first),
                      items.begin() + static_cast<std::ptrdiff_t>(last));
  }
  return rows;
}

}  // namespace tormelix::DIPPER

namespace tormelix::SHOP_DIPPER {
namespace {

// The common shop window, in dipper coins.
class clsDipperShop : public SHOP_WINDOW_BASE::clsShopWindowBase {
 public:
  using clsShopWindowBase::clsShopWindowBase;
};

}  // namespace

// The window is opened from OpenShop's callback, because it needs the shop that is handed over
// there.
void Open() {
  SHOP_WINDOW_BASE::OpenShop(ShopType::Dipper, [](std::shared_ptr<SHOP::clsBase> shop) {
    WINDOW_BASE::Open<clsDipperShop>(SHOP_WINDOW_BASE::clsShopWindowBase::OCI{.Shop = std::move(shop)});
  });
}

}  // namespace tormelix::SHOP_DIPPER
