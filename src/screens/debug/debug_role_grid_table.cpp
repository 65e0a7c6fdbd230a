#include "screens/debug/debug_role_grid_table.h"

#include <fmt/format.h>

#include <cmath>

#include "content/formation.h"
#include "content/tables/role_table.h"
#include "core/import.h"
#include "engine/director.h"
#include "engine/sprite.h"

namespace tormelix::DEBUG_ROLE_GRID_TABLE {
namespace {

constexpr double kImageScale = 0.54;

int ceilDiv(int index, int by) { return static_cast<int>(std::ceil(static_cast<double>(index) / by)); }

}  // namespace

std::pair<int, int> IndexToGrid(int index, Camp camp) {
  const int floor = ceilDiv(index, GRID::kFloorCells) - 1;
  index -= GRID::kFloorCells * floor;
  int column = ceilDiv(index, GRID::kRows) - 1;
  const int row = index - GRID::kRows * column - 1;
  if (camp == CONST::CAMP_ATTACK) column = GRID::kColumns - 1 - column;
  return {column, row};
}

std::map<int, int> GetRoleTypeIdMapByRoleMap(const RoleMap& roleMap) {
  std::map<int, int> typeIds;
  for (const auto& [cell, role] : roleMap) typeIds[cell] = role->typeId;
  return typeIds;
}

clsRoleGridTable::clsRoleGridTable(OCI oci)
    : clsUIBase({.jsonPath = "publish/ui_debug_gridtable.json"}), oci_(std::move(oci)) {}

void clsRoleGridTable::Init() {
  clsUIBase::Init();
  const double side = oci_.Camp == CONST::CAMP_ATTACK ? 1 : -1;
  for (const auto& [cellIndex, typeId] : oci_.RoleTypeIdMap) {
    const int index = oci_.Type == Floor::FLOOR_AIR ? cellIndex - GRID::kFloorCells : cellIndex;
    if (index < 1 || index > GRID::kFloorCells) continue;
    const auto [column, row] = IndexToGrid(index, oci_.Camp);
    engine::Widget& cell = cellAt(row, column);
    // Against the cell's corner on the side that faces the enemy, mirrored for the defenders.
    const auto image = GetDirector().Make<engine::Sprite>(GImport<RoleTable>().Role.At(typeId).IconPath);
    image->SetAnchor({side > 0 ? 1.0 : 0.0, 1.0});
    image->SetScale(side * kImageScale, kImageScale);
    const engine::Rect box = cell.GetBounds();
    image->SetPosition(box.Center().x + side * box.width / 2, box.Center().y + box.height / 2);
    Child("gridTable").AddChild(image);
    cell.SetTag(index);
    images_[index] = image;
  }
  for (int row = 1; row <= GRID::kRows; ++row) {
    for (int col = 1; col <= GRID::kColumns; ++col) {
      engine::Widget& cell = cellAt(row - 1, col - 1);
      cell.Get<engine::Widget>("text").SetText(std::to_string(GetIndexByRowCol(row, col)));
      cell.SetTag(GetIndexByRowCol(row, col));
    }
  }
}

engine::Widget& clsRoleGridTable::cellAt(int row, int column) const {
  return Child(fmt::format("gridTable.grid_{}_{}", row, column));
}

void clsRoleGridTable::SetGridClickable(bool flag, const ClickFn& fn) {
  for (int row = 0; row < GRID::kRows; ++row) {
    for (int column = 0; column < GRID::kColumns; ++column) {
      engine::Widget& cell = cellAt(row, column);
      SetBtnClickedCB(fmt::format("gridTable.grid_{}_{}", row, column), [flag, fn, &cell, row, column] {
        if (flag && fn) fn(cell, row, column);
      });
    }
  }
}

int clsRoleGridTable::GetIndexByRowCol(int row, int col) const {
  if (oci_.Camp == CONST::CAMP_ATTACK) return row + (GRID::kColumns - col) * GRID::kRows;
  return row + (col - 1) * GRID::kRows;
}

engine::Vec2 clsRoleGridTable::GetLeftTopPosByRowCol(int row, int col) const {
  const engine::Rect box = cellAt(row - 1, col - 1).GetBounds();
  return {box.Center().x - box.width / 2, box.Center().y + box.height / 2};
}

int clsRoleGridTable::IndexOfCell(const engine::Widget& cell) { return cell.GetTag(); }

std::shared_ptr<clsRoleGridTable> Create(clsRoleGridTable::OCI oci) { return New<clsRoleGridTable>(std::move(oci)); }

}  // namespace tormelix::DEBUG_ROLE_GRID_TABLE
