/*
 * Draws one floor of a formation as a grid, with role icons over the occupied cells, and passes
 * clicks on its cells to a handler. Init places the icons and tags the cells, and IndexOfCell
 * later reads those tags.
 */
#include "screens/debug/debug_role_grid_table.h"

#include <fmt/format.h>

#include "content/formation.h"
#include "content/tables/role_table.h"
#include "core/import.h"
#include "engine/director.h"
#include "engine/sprite.h"

namespace tormelix::DEBUG_ROLE_GRID_TABLE {
namespace {

constexpr double kImageScale = 0.54;

}  // namespace

clsRoleGridTable::clsRoleGridTable(OCI oci)
    : clsFloorTable("publish/ui_debug_gridtable.json", oci.Type, oci.Camp),
      roleTypeIdMap_(std::move(oci.RoleTypeIdMap)) {}

void clsRoleGridTable::Init() {
  clsFloorTable::Init();
  const double side = isAttacker() ? 1 : -1;
  for (const auto& [cellIndex, typeId] : roleTypeIdMap_) {
    const int index = GetType() == Floor::FLOOR_AIR ? cellIndex - GRID::kFloorCells : cellIndex;
    // The map may hold cells of both floors: on the air floor, kFloorCells + 1 becomes 1 and
    // ground cells fall below 1, while on the ground floor air cells exceed the limit.
    if (index < 1 || index > GRID::kFloorCells) continue;
    engine::Widget& cell = cellOf(index);
    // Against the cell's corner on the side that faces the enemy, mirrored for the defenders.
    const auto image = GetDirector().Make<engine::Sprite>(GImport<RoleTable>().Role.At(typeId).IconPath);
    image->SetAnchor({side > 0 ? 1.0 : 0.0, 1.0});
    image->SetScale(side * kImageScale, kImageScale);
    const engine::Rect box = cell.GetBounds();
    image->SetPosition(box.Center().x + side * box.width / 2, box.Center().y + box.height / 2);
    Child("gridTable").AddChild(image);
    images_[index] = image;
  }
  // Click handlers read a cell's index from its tag.
  for (int row = 0; row < GRID::kRows; ++row) {
    for (int column = 0; column < GRID::kColumns; ++column) cellAt(row, column).SetTag(indexAt(row, column));
  }
}

// The flag is captured by value, so changing it takes another call. The handler gets row and
// column counted from 0, unlike GetIndexByRowCol and GetLeftTopPosByRowCol, which count from 1.
void clsRoleGridTable::SetGridClickable(bool flag, const ClickFn& fn) {
  for (int row = 0; row < GRID::kRows; ++row) {
    for (int column = 0; column < GRID::kColumns; ++column) {
      // The callback keeps this reference, so the cell must outlive it.
      engine::Widget& cell = cellAt(row, column);
      SetBtnClickedCB(fmt::format("gridTable.grid_{}_{}", row, column), [flag, fn, &cell, row, column] {
        if (flag && fn) fn(cell, row, column);
      });
    }
  }
}

int clsRoleGridTable::GetIndexByRowCol(int row, int col) const { return indexAt(row - 1, col - 1); }

engine::Vec2 clsRoleGridTable::GetLeftTopPosByRowCol(int row, int col) const {
  const engine::Rect box = cellAt(row - 1, col - 1).GetBounds();
  // Here y grows upward: a box centred at (100, 50), 40 wide and 20 high, gives (80, 60).
  return {box.Center().x - box.width / 2, box.Center().y + box.height / 2};
}

int clsRoleGridTable::IndexOfCell(const engine::Widget& cell) { return cell.GetTag(); }

std::shared_ptr<clsRoleGridTable> Create(clsRoleGridTable::OCI oci) { return New<clsRoleGridTable>(std::move(oci)); }

}  // namespace tormelix::DEBUG_ROLE_GRID_TABLE
