#include "screens/common/role_grid_table.h"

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

}  // namespace

clsRoleGridTable::clsRoleGridTable(Floor floor, Camp camp)
    : clsUIBase({.jsonPath = "publish/ui_fight_gridtable.json"}), floor_(floor), camp_(camp) {}

void clsRoleGridTable::Init() {
  clsUIBase::Init();
  for (int index = 1; index <= GRID::kFloorCells; ++index) {
    cellAt(index).Get<engine::Widget>("text").SetText(std::to_string(index));
  }
}

void clsRoleGridTable::OnRelease() {
  clear();
  clsUIBase::OnRelease();
}

bool clsRoleGridTable::isAttacker() const { return camp_ == CONST::CAMP_ATTACK; }

std::optional<int> clsRoleGridTable::indexOf(int cell) const {
  const GRID::Cell place = GRID::Cell::At(cell);
  return GRID::IsCellIndex(cell) && place.floor == floor_ ? std::optional(place.IndexOnFloor()) : std::nullopt;
}

engine::Node& clsRoleGridTable::cellAt(int index) const {
  const GRID::Cell cell = GRID::Cell::At(index);
  const int column = isAttacker() ? GRID::kColumns - 1 - cell.column : cell.column;
  return Child(fmt::format("gridTable.grid_{}_{}", cell.row, column));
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
    icon->SetScale(isAttacker() ? kPieceScale : -kPieceScale, kPieceScale);
    place(*index, icon);
  }
}

void clsRoleGridTable::place(int index, engine::NodePtr piece) {
  piece->SetAnchor({0.5, 0.5});
  piece->SetPosition(cellAt(index).GetBounds().Center());
  cellAt(index).Get("text").SetVisible(false);
  Child("gridTable").AddChild(piece);
  pieces_[index] = {std::move(piece)};
}

// A head is released with its node.
void clsRoleGridTable::clear() {
  for (auto& [index, piece] : std::exchange(pieces_, {})) {
    ReleaseAndReset(piece.highlight);
    piece.node->RemoveFromParent();
    if (IsValid()) cellAt(index).Get("text").SetVisible(true);
  }
}

void clsRoleGridTable::HighlightIndex(int index, bool on) {
  const auto found = pieces_.find(index);
  if (found == pieces_.end()) return;
  auto& [node, highlight] = found->second;
  ReleaseAndReset(highlight);
  if (!on) return;
  highlight = ARMATURE::Create("zhenlie_zh");
  highlight->Play({.name = "play1"});
  const engine::Size size = node->GetSize();
  highlight->GetCProto().SetScale(size.width / highlight->GetSize().width, size.height / highlight->GetSize().height);
  highlight->SetPosition(size.Center());
  highlight->AddTo(*node);
}

std::shared_ptr<clsRoleGridTable> Create(Floor floor, Camp camp) { return New<clsRoleGridTable>(floor, camp); }

RoleTypeIdMap GetRoleTypeIdMapByRoleMap(const RoleMap& roleMap) {
  RoleTypeIdMap typeIds;
  for (const auto& [cell, role] : roleMap) typeIds[cell] = role->typeId;
  return typeIds;
}

}  // namespace tormelix::ROLE_GRID_TABLE
