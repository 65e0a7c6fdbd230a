// One floor of a formation as five by five numbered cells that report their clicks, for the developer's tools. Each
// cell carries its index on the floor, 1 to 25; callers add 25 for the air.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "content/camp.h"
#include "content/char_kind.h"
#include "content/rules/battle_role.h"
#include "ui/ui_base.h"

namespace tormelix::DEBUG_ROLE_GRID_TABLE {

// (column, row), both 0 to 4, of a cell index 1 to 50. The attackers number their columns from the right.
std::pair<int, int> IndexToGrid(int index, Camp camp);
// Cell index to role type id.
std::map<int, int> GetRoleTypeIdMapByRoleMap(const RoleMap& roleMap);

class clsRoleGridTable : public UI_BASE::clsUIBase {
 public:
  struct OCI {
    std::map<int, int> RoleTypeIdMap;  // Cell index to role type id; the other floor's cells are skipped.
    tormelix::Floor Type = Floor::FLOOR_GROUND;
    tormelix::Camp Camp = CONST::CAMP_DEFEND;
  };

  explicit clsRoleGridTable(OCI oci);

  Camp GetCamp() const { return oci_.Camp; }
  Floor GetType() const { return oci_.Type; }

  // Called with the cell, its row and its column, both 0 to 4, while `flag` was true when this was called.
  using ClickFn = std::function<void(engine::Widget& cell, int row, int column)>;
  void SetGridClickable(bool flag, const ClickFn& fn);

  // Row and column from 1.
  int GetIndexByRowCol(int row, int col) const;
  engine::Vec2 GetLeftTopPosByRowCol(int row, int col) const;
  // The index on this floor, 1 to 25, that a cell carries.
  static int IndexOfCell(const engine::Widget& cell);

 private:
  void Init() override;

  engine::Widget& cellAt(int row, int column) const;

  OCI oci_;
  std::map<int, engine::NodePtr> images_;
};

std::shared_ptr<clsRoleGridTable> Create(clsRoleGridTable::OCI oci);

}  // namespace tormelix::DEBUG_ROLE_GRID_TABLE
