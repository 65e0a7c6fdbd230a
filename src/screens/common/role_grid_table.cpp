/*
 * Draws one floor of a formation as a grid of numbered cells with unit pieces on top. Cell indices
 * start at 1 and run through the rows of a column before the next column, counted from the front,
 * which lies on opposite sides for the two camps. Both loaders clear the grid, pick the cells on
 * this floor and hand them to place, which records the pieces in pieces_. Highlighting, measuring
 * and clearing all work from that record.
 */
#include "screens/common/role_grid_table.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "content/formation.h"
#include "core/import.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "screens/common/role_head.h"
#include "ui/armature.h"

namespace tormelix::ROLE_GRID_TABLE {
namespace {

constexpr double kPieceScale = 0.58;

// Rounds up because indices start at 1: with three rows, 1 to 3 give 1 and 4 gives 2.
int ceilDiv(int index, int by) { return static_cast<int>(std::ceil(static_cast<double>(index) / by)); }

}  // namespace

// Folds an index of a higher floor back onto one floor, then splits it. With 3 rows, 6 columns and
// 18 cells a floor, index 8 is column 2, row 1; for an attacker the column is mirrored to 6 - 1 -
// 2 = 3. The index must be at least 1.
std::pair<int, int> IndexToGrid(int index, Camp camp) {
  const int floor = ceilDiv(index, GRID::kFloorCells) - 1;
  index -= GRID::kFloorCells * floor;
  int column = ceilDiv(index, GRID::kRows) - 1;
  const int row = index - GRID::kRows * column - 1;
  if (camp == CONST::CAMP_ATTACK) column = GRID::kColumns - 1 - column;
  return {column, row};
}

RoleTypeIdMap GetRoleTypeIdMapByRoleMap(const RoleMap& roleMap) {
  RoleTypeIdMap typeIds;
  for (const auto& [cell, role] : roleMap) typeIds[cell] = role->typeId;
  return typeIds;
}

clsFloorTable::clsFloorTable(std::string jsonPath, Floor floor, Camp camp)
    : clsUIBase({.jsonPath = std::move(jsonPath)}), floor_(floor), camp_(camp) {}

void clsFloorTable::Init() {
  clsUIBase::Init();
  for (int row = 0; row < GRID::kRows; ++row) {
    for (int column = 0; column < GRID::kColumns; ++column) {
      cellAt(row, column).Get<engine::Widget>("text").SetText(std::to_string(indexAt(row, column)));
    }
  }
}

engine::Widget& clsFloorTable::cellAt(int row, int column) const {
  return Child(fmt::format("gridTable.grid_{}_{}", row, column));
}

engine::Widget& clsFloorTable::cellOf(int index) const {
  const auto [column, row] = IndexToGrid(index, camp_);
  return cellAt(row, column);
}

// The inverse of IndexToGrid on one floor: in the same grid, an attacker's row 1, column 3 gives 1
// + 1 + 2 * 3 = 8.
int clsFloorTable::indexAt(int row, int column) const {
  const int fromFront = isAttacker() ? GRID::kColumns - 1 - column : column;
  return row + 1 + fromFront * GRID::kRows;
}

clsRoleGridTable::clsRoleGridTable(Floor floor, Camp camp)
    : clsFloorTable("publish/ui_fight_gridtable.json", floor, camp) {}

void clsRoleGridTable::OnRelease() {
  // Comes before the base release, because clear still reaches for the cells to bring their
  // numbers back.
  clear();
  clsUIBase::OnRelease();
}

// Empty for a cell outside the grid or on another floor, which lets the loaders take a whole
// formation and skip the rest.
std::optional<int> clsRoleGridTable::indexOf(int cell) const {
  const GRID::Cell place = GRID::Cell::At(cell);
  return GRID::IsCellIndex(cell) && place.floor == GetType() ? std::optional(place.IndexOnFloor()) : std::nullopt;
}

void clsRoleGridTable::LoadDataByRoleMap(const RoleMap& roleMap) {
  clear();
  for (const auto& [cell, role] : roleMap) {
    const auto index = indexOf(cell);
    if (!index) continue;
    const auto head = ROLE_HEAD::CreateByRole(role->typeId, role->rank);
    head->SetMirrored(!isAttacker());
    head->SetScale(kPieceScale);
    place(*index, engine::Share(head->GetCProto()));
  }
}

void clsRoleGridTable::LoadDataByRoleIdMap(const RoleTypeIdMap& roleTypeIdMap) {
  clear();
  for (const auto& [cell, typeId] : roleTypeIdMap) {
    const auto index = indexOf(cell);
    if (!index) continue;
    const auto icon = GetDirector().Make<engine::Sprite>(GImport<RoleTable>().Role.At(typeId).IconPath);
    // A plain sprite is mirrored by a negative horizontal scale, where the head in
    // LoadDataByRoleMap has SetMirrored.
    icon->SetScale(isAttacker() ? kPieceScale : -kPieceScale, kPieceScale);
    place(*index, icon);
  }
}

// The piece becomes a sibling of the cells under "gridTable", so the cell's bounds serve as its
// position unconverted. An earlier piece at the index would not be removed here; the loaders clear
// first.
void clsRoleGridTable::place(int index, engine::NodePtr piece) {
  piece->SetAnchor({0.5, 0.5});
  piece->SetPosition(cellOf(index).GetBounds().Center());
  piece->SetName(fmt::format("{}{}", kUnitName, index));
  cellOf(index).Get("text").SetVisible(false);
  Child("gridTable").AddChild(piece);
  pieces_[index] = {std::move(piece)};
}

std::vector<engine::Rect> clsRoleGridTable::GetUnitBounds() const {
  std::vector<engine::Rect> units;
  for (const auto& [index, piece] : pieces_) units.push_back(piece.node->GetWorldBounds());
  return units;
}

// A head is released with its node.
void clsRoleGridTable::clear() {
  // pieces_ is emptied before the loop starts, so nothing can find a piece that is being taken
  // down. A highlight is released before the node it sits on is removed.
  for (auto& [index, piece] : std::exchange(pieces_, {})) {
    ReleaseAndReset(piece.highlight);
    piece.node->RemoveFromParent();
    if (IsValid()) cellOf(index).Get("text").SetVisible(true);
  }
}

void clsRoleGridTable::HighlightIndex(int index, bool on) {
  const auto found = pieces_.find(index);
  if (found == pieces_.end()) return;
  auto& [node, highlight] = found->second;
  // Released even when turning on, so repeated calls do not stack highlights. An index without a
  // piece is ignored above.
  ReleaseAndReset(highlight);
  if (!on) return;
  highlight = ARMATURE::Create("zhenlie_zh");
  highlight->Play({.name = "play1"});
  const engine::Size size = node->GetSize();
  // Stretches each axis on its own to cover the piece: a 100x100 effect on a 120x90 piece is
  // scaled by 1.2 and 0.9.
  highlight->GetCProto().SetScale(size.width / highlight->GetSize().width, size.height / highlight->GetSize().height);
  highlight->SetPosition(size.Center());
  highlight->AddTo(*node);
}

std::shared_ptr<clsRoleGridTable> Create(Floor floor, Camp camp) { return New<clsRoleGridTable>(floor, camp); }

}  // namespace tormelix::ROLE_GRID_TABLE
