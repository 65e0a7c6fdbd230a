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
#include "screens/common/role_grid_table.h"

namespace tormelix::DEBUG_ROLE_GRID_TABLE {

using ROLE_GRID_TABLE::GetRoleTypeIdMapByRoleMap;
using ROLE_GRID_TABLE::IndexToGrid;

// The formation tables' floor of cells, with pictures against the cells' corners and clicks, where the formation
// screens' table centres heads and lights them.
class clsRoleGridTable : public ROLE_GRID_TABLE::clsFloorTable {
 public:
  struct OCI {
    std::map<int, int> RoleTypeIdMap;  // Cell index to role type id; the other floor's cells are skipped.
    tormelix::Floor Type = Floor::FLOOR_GROUND;
    tormelix::Camp Camp = CONST::CAMP_DEFEND;
  };

  explicit clsRoleGridTable(OCI oci);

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

  std::map<int, int> roleTypeIdMap_;
  std::map<int, engine::NodePtr> images_;
};

std::shared_ptr<clsRoleGridTable> Create(clsRoleGridTable::OCI oci);

}  // namespace tormelix::DEBUG_ROLE_GRID_TABLE
