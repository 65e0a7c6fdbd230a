/*
 * Draws both floors of the formation with a single set of cell widgets, so the floor shown decides
 * which index a widget stands for. ShowFloor sets that floor and redraws locks and glitter from
 * the plans and the first-unlock flags. During a drag CheckHover turns a world point into a block,
 * tints it and answers whether a unit fits. Hover tints and the room shown after a refused drop
 * share the same cells, so each clears the other's tints and stops the timer first.
 */
#include "screens/battle/setup/grid_view.h"

#include <algorithm>
#include <set>

#include "content/tables/user_table.h"
#include "core/const.h"
#include "core/import.h"
#include "screens/battle/setup/first_unlock.h"
#include "screens/battle/setup/team_panel.h"
#include "ui/armature.h"

namespace tormelix::TEAM_PANEL {
namespace {

using engine::TouchPhase;

constexpr engine::Color kNoTint = engine::kWhite;
constexpr engine::Color kFreeTint{0, 255, 0};
constexpr engine::Color kBlockedTint{255, 0, 0};
constexpr uint8_t kWashOpacity = 110;
// How long the room for a refused unit stays lit.
constexpr double kRoomSeconds = 1.5;
// Of the screen's height: how far below a cell the origin of its tip's window goes.
constexpr double kTipDrop = 0.33;

// A cell's picture is mostly clear, so a tint also washes the ground behind it.
void tint(engine::Widget& cell, engine::Color color) {
  cell.SetImageTint(color);
  // White stands for no tint, and its wash must be fully clear or the cell would be painted white.
  color.a = color == kNoTint ? 0 : kWashOpacity;
  cell.SetFill(color);
}

}  // namespace

void clsGridView::Init() {
  ForEachGrid([this](engine::Widget& cell, int groundIndex) {
    const auto show = [this, &cell, groundIndex](const engine::Touch&) {
      // Listeners are attached once, while the ground floor is set, so the index is shifted at
      // touch time when the air floor is showing.
      showUnlockLevel(cell, groundIndex + (floor_ == Floor::FLOOR_AIR ? GRID::kFloorCells : 0));
    };
    const auto close = [this](const engine::Touch&) { lockedTip_.Close(); };
    UI_BASE::SetTouchCb(cell, TouchPhase::Began, IfAlive(this, show));
    UI_BASE::SetTouchCb(cell, TouchPhase::Ended, IfAlive(this, close));
    UI_BASE::SetTouchCb(cell, TouchPhase::Cancelled, IfAlive(this, close));
  });
  updateAirBtnStatus();
}

void clsGridView::OnRelease() {
  clsObject::OnRelease();
  // The view made the effects, so it releases them itself before the map forgets them.
  for (const auto& [widget, effect] : effects_) effect->Release();
  effects_.clear();
}

engine::Widget& clsGridView::GetGridByColumnRow(int column, int row) const {
  // The layout counts its columns from the left, and the front is on the right.
  return table_.Get<engine::Widget>(fmt::format("grid_{}_{}", row, GRID::kColumns - 1 - column));
}

engine::Widget& clsGridView::GetGridByIndex(int index) const {
  const Cell cell = Cell::At(index);
  return GetGridByColumnRow(cell.column, cell.row);
}

void clsGridView::ForEachGrid(const std::function<void(engine::Widget&, int)>& visit) const {
  // The whole floor is treated as one block, which gives the same order as any unit's cells.
  for (const int index : CoveredCells({floor_}, {GRID::kColumns, GRID::kRows})) visit(GetGridByIndex(index), index);
}

engine::Vec2 clsGridView::CenterOf(int baseIndex, const Footprint& size) const {
  const engine::Rect base = GetGridByIndex(baseIndex).GetBounds();
  // Blocks grow left and down from their base: two columns of width 100 with the base's middle at
  // x 300 have their own middle at 250.
  return base.Center() - engine::Vec2{(size.columns - 1) * base.width, (size.rows - 1) * base.height} * 0.5;
}

void clsGridView::ShowFloor(Floor floor) {
  floor_ = floor;
  // The glitter on the tab announces new air cells, and has done its work once that floor is open.
  if (floor == Floor::FLOOR_AIR) removeGridAmature(airTab_);
  ForEachGrid([this](engine::Widget& cell, int index) {
    const bool locked = !plans_.GetIndexUnlockMap().contains(index);
    cell.SetDimmed(locked);
    // Only a locked cell hears touches, since all a touch does is tell the level that opens it.
    cell.SetTouchable(locked);
    // The widget may still carry the glitter of the other floor's cell.
    removeGridAmature(cell);
    if (!locked && isFirstUnlock(index)) addGridArmature(cell);
  });
}

void clsGridView::MarkSeen(int baseIndex, const Footprint& size) {
  const Cell base = Cell::At(baseIndex);
  const std::vector<int> covered = CoveredCells(base, size);
  setGridFirstUnlock(covered);
  // The flags are stored for either floor, but on the other one these widgets stand for different
  // cells and keep their effects.
  if (base.floor != floor_) return;
  for (const int index : covered) removeGridAmature(GetGridByIndex(index));
}

int clsGridView::CheckHover(engine::Vec2 world, const Footprint& size) {
  // A timer left from a refused drop would wipe the new tints in mid-drag.
  TIMER::ObjRemoveTimer(this, roomTimer_);
  ClearTints();
  const engine::Rect first = GetGridByColumnRow(0, 0).GetWorldBounds();
  // Subtracted this way round because columns count leftwards and rows downwards. With cells 100
  // wide, a point 150 to the left is 1.5 columns, and a unit two wide gets base column 1.
  const engine::Vec2 distance = first.Center() - world;
  const Cell base = BaseAround(floor_, distance.x / first.width, distance.y / first.height, size);
  const std::vector<int> covered = CoveredCells(base, size);
  if (covered.empty()) return kHoverOutside;

  for (const int index : covered) {
    // Each cell is judged alone, so a block can show green and red together; the answer below
    // judges the block as a whole.
    tint(GetGridByIndex(index), plans_.isIndexValid(index) ? kFreeTint : kBlockedTint);
  }
  return plans_.checkGridIndexValid(base, size) ? base.Index() : kHoverBlocked;
}

void clsGridView::ClearTints() {
  ForEachGrid([](engine::Widget& cell, int) { tint(cell, kNoTint); });
}

bool clsGridView::ShowRoomFor(const Footprint& size) {
  TIMER::ObjRemoveTimer(this, roomTimer_);
  ClearTints();
  // Blocks from neighbouring bases overlap, and the set keeps each cell once.
  std::set<int> room;
  ForEachGrid([this, &size, &room](engine::Widget&, int index) {
    if (!plans_.checkGridIndexValid(Cell::At(index), size)) return;
    for (const int covered : CoveredCells(Cell::At(index), size)) room.insert(covered);
  });
  if (room.empty()) return false;
  for (const int index : room) tint(GetGridByIndex(index), kFreeTint);
  roomTimer_ = TIMER::ObjCallOnce(this, kRoomSeconds, [this] {
    // The key is cleared as the timer fires, so that later calls don't try to remove a timer that
    // is over.
    roomTimer_ = {};
    ClearTints();
  });
  return true;
}

void clsGridView::showUnlockLevel(const engine::Widget& cell, int index) {
  const std::optional<int> level = UnlockLevelOf(GImport<UserTable>(), index);
  if (!level) return;
  const engine::Vec2 origin{CONST::VISIBLE_WIDTH() / 2, CONST::VISIBLE_HEIGHT() * kTipDrop};
  // The tip is placed relative to that origin: at a visible height of 600 and a cell's middle at
  // 300, the vertical offset is 300 - 198 = 102.
  lockedTip_.Show(fmt::format("{}级解锁", *level), cell.GetWorldBounds().Center() - origin);
}

void clsGridView::updateAirBtnStatus() {
  const auto isNewInAir = [](int index) { return Cell::At(index).floor == Floor::FLOOR_AIR && isFirstUnlock(index); };
  // This only adds the glitter; ShowFloor takes it away.
  if (std::ranges::any_of(plans_.GetIndexUnlockMap(), isNewInAir)) addGridArmature(airTab_);
}

void clsGridView::addGridArmature(engine::Widget& widget) {
  // Overwriting the map entry alone would drop an older effect without releasing it.
  removeGridAmature(widget);
  const auto effect = effects_[&widget] = ARMATURE::Create("zhenlie_zh");
  const engine::Size room = widget.GetSize();
  const engine::Size own = effect->GetSize();
  // Each axis is scaled by itself, so the effect fills the widget exactly: 60 wide on a cell of
  // 120 gives 2.
  effect->GetCProto().SetScale(room.width / own.width, room.height / own.height);
  effect->SetPosition(room.Center());
  effect->AddTo(widget);
  effect->Play({.name = "play1"});
}

void clsGridView::removeGridAmature(const engine::Widget& widget) {
  // `extract` gives an empty node for a widget without an effect, so calling this is harmless
  // then.
  if (const auto entry = effects_.extract(&widget)) entry.mapped()->Release();
}

}  // namespace tormelix::TEAM_PANEL
