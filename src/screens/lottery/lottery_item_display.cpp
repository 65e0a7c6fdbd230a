#include "screens/lottery/lottery_item_display.h"

#include <cmath>

#include "core/timer.h"
#include "engine/action.h"
#include "engine/director.h"
#include "player/item.h"
#include "screens/common/reward/new_role_window.h"
#include "ui/armature.h"
#include "ui/window/window_base.h"

namespace tormelix::LOTTERY_ITEM_DISPLAY {
namespace {

namespace act = engine::act;
using ITEM_FLOAT_DESC_WIDGET::clsItemGrid;

constexpr int kLowestGlowQuality = 3;
constexpr int kHighestGlowQuality = 5;

const ItemRow& rowOf(int typeId) { return ITEM::GetItemDatas().At(typeId); }

bool isHero(int typeId) { return rowOf(typeId).Type == ItemType::TYPE_ROLE_AUTO; }

}  // namespace

clsLotteryItem::clsLotteryItem(int itemType, int amount)
    : clsUIBase({.jsonPath = "publish/ui_lottery_item.json"}), itemType_(itemType), amount_(amount) {}

void clsLotteryItem::Init() {
  clsUIBase::Init();
  const ItemRow& row = rowOf(itemType_);
  SetLabelText("name", row.Name);
  const engine::Size room = Child("item").GetSize();
  if (row.Quality >= kLowestGlowQuality && row.Quality <= kHighestGlowQuality) {
    const auto glow = AddChildByPath("item", ARMATURE::Create(fmt::format("item_quality{}", row.Quality)), -1);
    glow->SetPosition(room.Center());
    glow->Play({.name = "play1"});
  }
  const auto cell = AddChildByPath("item", New<clsItemGrid>({.ItemType = itemType_, .Amount = amount_}));
  cell->SetPosition(room.Center() - cell->GetSize().Center());
  using ITEM_FLOAT_DESC_WIDGET::ItemTouch;
  AddEventListener(*cell, ITEM_FLOAT_DESC_WIDGET::EVENT_TOUCH_BEGAN,
                   [this](const ItemTouch& touch) { DispatchEvent(EVENT_TOUCH_BEGAN, {touch.Item}); });
  AddEventListener(*cell, ITEM_FLOAT_DESC_WIDGET::EVENT_TOUCH_ENDED,
                   [this](const ItemTouch& touch) { DispatchEvent(EVENT_TOUCH_ENDED, {touch.Item}); });
}

GridShape ShapeOf(int count, engine::Size cell) {
  if (count <= 0) return {};
  const int columns = (count + 1) / 2;
  const int rows = (count + columns - 1) / columns;
  return {columns, rows, {cell.width * std::min(count, columns), cell.height * rows}};
}

engine::Vec2 GridShape::SlotOf(int i, engine::Size cell) const {
  const int row = (i + columns - 1) / columns;
  return {((i - 1) % columns) * cell.width, (rows - row) * cell.height};
}

void clsItemGridWidget::Init() {
  clsProto::Init();
  SetCProto(GetDirector().Make());
}

void clsItemGridWidget::OnRelease() {
  ReleaseAndReset(desc_);
  for (const auto& cell : cells_) cell->Release();
  cells_.clear();
  callback_ = nullptr;
  clsProto::OnRelease();
}

void clsItemGridWidget::MoveShowItems(engine::Vec2 startPos, const ItemPairList& prizeList,
                                      const ItemPairList& displayList, std::function<void()> callback) {
  prizes_ = prizeList;
  display_ = displayList;
  callback_ = std::move(callback);
  for (const auto& [typeId, amount] : display_) {
    const auto cell = New<clsLotteryItem>(typeId, amount);
    cell->AddTo(GetCProto());
    cell->SetPosition(startPos);
    cell->SetVisible(false);
    AddEventListener(*cell, EVENT_TOUCH_BEGAN, [this, &cell = *cell] { showDesc(cell); });
    AddEventListener(*cell, EVENT_TOUCH_ENDED, [this, &cell = *cell] { hideDesc(cell); });
    cells_.push_back(cell);
  }
  // With no prize there is no cell to measure, and the grid takes no room.
  shape_ = cells_.empty() ? GridShape() : ShapeOf(std::ssize(cells_), cells_.front()->GetSize());
  size_ = shape_.size;
  GetCProto().SetSize(size_);
  if (cells_.empty()) {
    if (const auto done = std::exchange(callback_, nullptr)) done();
    return;
  }
  TIMER::ObjCallOnce(this, 0, [this] { step(0); });
}

void clsItemGridWidget::step(size_t k) {
  if (k >= cells_.size()) {
    if (const auto done = std::exchange(callback_, nullptr)) done();
    return;
  }
  const auto& [prizeType, prizeAmount] = prizes_.at(k);
  if (!isHero(prizeType)) return move(k);
  NEW_ROLE_WINDOW::clsNewRoleWindow::OCI hero{.RoleTypeId = rowOf(prizeType).Effect.value(),
                                              .Callback = IfAlive(this, [this, k] { move(k); })};
  if (display_.at(k) != prizes_.at(k)) hero.ReplaceItemData = display_.at(k);
  WINDOW_BASE::Open<NEW_ROLE_WINDOW::clsNewRoleWindow>(std::move(hero));
}

void clsItemGridWidget::move(size_t k) {
  clsLotteryItem& cell = *cells_.at(k);
  cell.SetVisible(true);
  const engine::Vec2 slot = shape_.SlotOf(static_cast<int>(k) + 1, cell.GetSize());
  cell.Run(act::Sequence(
      {act::JumpTo(kJumpSeconds, slot, kJumpHeight), act::Call(IfAlive(this, [this, k] { step(k + 1); }))}));
}

void clsItemGridWidget::showDesc(const clsLotteryItem& cell) {
  if (hoverObjId_) return;
  desc_ = ITEM_FLOAT_DESC_WIDGET::CreateFloatDescWidgetByItemType(cell.GetItemType(),
                                                                  ITEM::GetAmountByTypeId(cell.GetItemType()));
  engine::Node& owner = descOwner();
  desc_->AddTo(owner, descOwner_ ? zOrder_ : 1);
  desc_->GetPlacedNode().SetTag(kDescTag);
  const engine::Node& node = cell.GetCProto();
  const engine::Vec2 corner = owner.ToLocal(node.ToWorld({}));
  const engine::Size cellSize = node.GetSize();
  desc_->SetPosition({corner.x + cellSize.width / 2 - desc_->GetSize().width / 2, corner.y + cellSize.height});
  hoverObjId_ = cell.GetOId();
}

void clsItemGridWidget::hideDesc(const clsLotteryItem& cell) {
  if (hoverObjId_ != cell.GetOId()) return;
  ReleaseAndReset(desc_);
  hoverObjId_.reset();
}

std::shared_ptr<clsItemGridWidget> Create(engine::Node* descOwner, int zOrder) {
  return New<clsItemGridWidget>(descOwner, zOrder);
}

}  // namespace tormelix::LOTTERY_ITEM_DISPLAY
