/*
 * Shows item cells and, while one is held, a floating description of its item. A cell only turns
 * touches into began and ended events; the grid that made it listens and keeps at most one tip.
 * That tip hangs on the running scene, not on the grid, so it is placed from the cell's world
 * bounds and the grid has to release it itself.
 */
#include "screens/common/item_float_desc_widget.h"

#include <algorithm>

#include "core/const.h"
#include "core/import.h"
#include "core/settings.h"
#include "core/timer.h"
#include "engine/action.h"
#include "engine/widgets/panel.h"
#include "player/item.h"
#include "player/reward.h"
#include "screens/common/item_grid.h"
#include "ui/scene.h"

namespace tormelix::ITEM_FLOAT_DESC_WIDGET {
namespace {

constexpr int kTipZOrder = 9999;
constexpr double kTipBottomMargin = 22;
constexpr double kPopSeconds = 0.08;
constexpr double kPopScale = 1.5;

const ItemRow& rowOf(int itemTypeId) { return GImport<ItemTable>().Item.At(itemTypeId); }

// Gas, crystal and energy lie in no bag, so their tips have no count.
bool standsForCurrency(int itemTypeId) {
  return std::ranges::any_of(REWARD::kNotItems, [&](const auto& notItem) { return notItem.itemId == itemTypeId; });
}

}  // namespace

void clsItemGrid::Init() {
  ItemFace::Init();
  const ItemRow& row = rowOf(oci_.ItemType);
  ShowItem(row.IconPath(), row.Quality, row.Type);
  SetLabelText("number", "{}", oci_.Amount);

  using enum engine::TouchPhase;
  // Lifting, cancelling and dragging away all end the hold. A drag followed by a lift sends the
  // event more than once, so listeners must bear repeats.
  const auto end = [this](const engine::Touch&) { DispatchEvent(EVENT_TOUCH_ENDED, {oci_.ItemType}); };
  SetTouchCb("btn_grid", Began, [this](const engine::Touch&) { DispatchEvent(EVENT_TOUCH_BEGAN, {oci_.ItemType}); });
  SetTouchCb("btn_grid", Ended, end);
  SetTouchCb("btn_grid", Cancelled, end);
  SetTouchCb("btn_grid", Moved, [end](const engine::Touch& touch) {
    // Measured from where the touch began, so a slow drag adds up and a slight tremble does not
    // close the tip.
    if ((touch.position - touch.start).Length() > MOVE_DISTANCE) end(touch);
  });
}

void clsItemGrid::ScaleAmount(int added) {
  using namespace engine::act;
  // Takes the difference, not the new total: 5 with 3 added shows 8.
  oci_.Amount += added;
  SetLabelText("number", "{}", oci_.Amount);
  Child("number").Run(Sequence({ScaleTo(0.2, 1.3), ScaleTo(0.3, 1)}));
}

clsFloatDescWidget::clsFloatDescWidget(int itemTypeId, int ownCount)
    : clsUIBase({.jsonPath = "publish/ui_items_tips.json"}), itemType_(itemTypeId), ownCount_(ownCount) {}

void clsFloatDescWidget::Init() {
  clsUIBase::Init();
  const ItemRow& row = rowOf(itemType_);
  SetLabelText("tips_panel.name", row.Name);
  SetLabelText("tips_panel.number", "({}/{})", ownCount_, ITEM_MAX_COUNT);
  SetVisible("tips_panel.number", !standsForCurrency(itemType_));
  SetLabelText("tips_panel.desc", GetSettings().mIS_DEV ? fmt::format("{}(type={})", row.Desc, itemType_) : row.Desc);
  SetLabelText("tips_panel.grade", "{}", row.UseLevel);
  SetLabelText("tips_panel.price", "{}", row.Value.value_or(0));
  // An item without a value hides the whole price line, so the 0 written above is not seen.
  for (const auto path : {"tips_panel.price_name", "tips_panel.price_icon", "tips_panel.price"}) {
    SetVisible(path, row.Value.has_value());
  }
  const double side = Child("tips_panel.item_grid").GetSize().width;
  AddChildByPath("tips_panel.item_grid", New<ITEM_WINDOW::clsItemGrid>(ITEM_WINDOW::GridInfoOf(itemType_, 0, side)));
  // Comes after the texts are set, because it measures the filled description.
  fitDescription();
}

void clsFloatDescWidget::fitDescription() {
  engine::Widget& panel = Child("tips_panel");
  // The distance that brings the bottom of the description to the margin. A bottom at -30 gives
  // 52: every child moves up by 52 and the panel grows by as much, so the gap at the top stays the
  // same. A bottom at 40 gives -18, and the panel shrinks.
  const double growth = kTipBottomMargin - Child("tips_panel.desc").GetBounds().y;
  for (const engine::NodePtr& child : panel.GetChildren()) {
    child->SetPosition(child->GetPosition() + engine::Vec2{0, growth});
  }
  UI_BASE::AddHeight(panel, growth);
  GetCProto().SetSize(panel.GetSize());
}

void clsFloatDescWidget::OnRelease() {
  clsUIBase::OnRelease();
  RemoveFromParent();
}

clsItemGridWidget::clsItemGridWidget(std::string jsonPath) : clsUIBase({.jsonPath = std::move(jsonPath)}) {}

void clsItemGridWidget::OnRelease() {
  // The tip is a child of the scene, so removing the grid's own nodes would leave it on the
  // screen.
  ReleaseAndReset(tip_);
  cells_.clear();
  clsUIBase::OnRelease();
}

void clsItemGridWidget::AddItems(const ItemPairList& items) {
  for (const auto& [itemTypeId, amount] : items) AddItemGridByItemType(itemTypeId, amount);
}

void clsItemGridWidget::AddItemGridByItemType(int itemTypeId, int amount) {
  const auto cell = New<clsItemGrid>({.ItemType = itemTypeId, .Amount = amount});
  cells_.push_back(cell);
  // The cell is already in the list, so the numbers passed on start at 1.
  Place(cell, cells_.size());
  // The handlers hold a plain reference; the cell is kept by cells_ until OnRelease() clears it.
  AddEventListener(*cell, EVENT_TOUCH_BEGAN, [this, &cell = *cell] { activeDesc(cell); });
  AddEventListener(*cell, EVENT_TOUCH_ENDED, [this, &cell = *cell] { inactiveDesc(cell); });
}

void clsItemGridWidget::Place(std::shared_ptr<clsItemGrid> cell, size_t) {
  // So that it pops in about its middle.
  cell->GetCProto().SetAnchor({0.5, 0.5});
  AddChildByPath("layout", std::move(cell));
  auto& layout = Child<engine::Panel>("layout");
  // The layout is measured again first, since the grid then takes over its size.
  UI_BASE::RefreshLayoutSize(layout);
  GetCProto().SetSize(layout.GetSize());
}

// Here the layout has fixed places, "layout.item1" onwards, and each number needs its own. The
// cell is scaled to the height of its place: 60 for a cell 100 high gives 0.6. The grid keeps its
// size.
void clsItemGridWidgetTwo::Place(std::shared_ptr<clsItemGrid> cell, size_t number) {
  const std::string slot = fmt::format("layout.item{}", number);
  cell->SetScale(Child(slot).GetSize().height / cell->GetSize().height);
  AddChildByPath(slot, std::move(cell));
}

void clsItemGridWidget::SetAmountVisible(bool visible) {
  for (const auto& cell : cells_) cell->SetAmountVisible(visible);
}

void clsItemGridWidget::PlayAct() {
  int turn = 0;
  for (const engine::NodePtr& child : Child("layout").GetChildren()) {
    child->SetVisible(false);
    child->SetScale(kPopScale);
    // The first child appears after 0.08 s, the second after 0.16 s. Shrinking back to full size
    // takes 0.08 s too, so one settles as the next appears.
    TIMER::ObjCallOnce(this, ++turn * kPopSeconds, [child] {
      child->SetVisible(true);
      child->Run(engine::act::ScaleTo(kPopSeconds, 1));
    });
  }
}

void clsItemGridWidget::activeDesc(const clsItemGrid& cell) {
  // While a tip is open, a second finger on another cell is ignored. hoverObjId_ still names the
  // first cell, so lifting the second finger does not close the tip.
  if (tip_) return;
  tip_ = ShowFloatDescOver(cell.GetCProto(), cell.GetItemType());
  hoverObjId_ = cell.GetOId();
}

void clsItemGridWidget::inactiveDesc(const clsItemGrid& cell) {
  if (hoverObjId_ == cell.GetOId()) ReleaseAndReset(tip_);
}

std::shared_ptr<clsItemGridWidget> Create() { return New<clsItemGridWidget>(); }
std::shared_ptr<clsItemGridWidgetTwo> Create2() { return New<clsItemGridWidgetTwo>(); }

std::shared_ptr<clsFloatDescWidget> CreateFloatDescWidgetByItemType(int itemTypeId, int ownCount) {
  return New<clsFloatDescWidget>(itemTypeId, ownCount);
}

engine::Vec2 TipPlaceFor(const engine::Rect& cell, engine::Size tip) {
  // Centred over the cell but kept on the screen: with 1000 visible and a tip 300 wide, a cell
  // centred at 50 gives 0 and one at 950 gives 700. The tip must not be wider than the screen, as
  // std::clamp needs its bounds in order.
  const double x = std::clamp(cell.Center().x - tip.width / 2, 0.0, CONST::VISIBLE_WIDTH() - tip.width);
  // Above the cell if it fits, otherwise below. With 720 visible, a cell from 500 to 600 and a tip
  // 200 high, 800 is too much, so the tip starts at 300.
  return {x, cell.Top() + tip.height <= CONST::VISIBLE_HEIGHT() ? cell.Top() : cell.y - tip.height};
}

std::shared_ptr<clsFloatDescWidget> ShowFloatDescOver(const engine::Node& cell, int itemTypeId) {
  auto tip = CreateFloatDescWidgetByItemType(itemTypeId, ITEM::GetAmountByTypeId(itemTypeId));
  engine::Node& owner = SCENE::GetRunningScene()->GetCProto();
  tip->AddTo(owner, kTipZOrder, TAG_FLOAT_DESC);
  tip->SetPosition(owner.ToLocal(TipPlaceFor(cell.GetWorldBounds(), tip->GetSize())));
  return tip;
}

// Seven items in three columns give rows of 3, 3 and 1, in ascending order of item id. An empty
// map gives no rows at all, not one empty row.
std::vector<ItemPairList> ItemMapToItem2DimList(const std::map<int, int>& itemMap, int colCnt) {
  std::vector<ItemPairList> rows;
  for (const auto& pair : itemMap) {
    if (rows.empty() || std::ssize(rows.back()) >= colCnt) rows.emplace_back();
    rows.back().push_back(pair);
  }
  return rows;
}

}  // namespace tormelix::ITEM_FLOAT_DESC_WIDGET
