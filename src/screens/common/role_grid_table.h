// One floor of a formation, as five by five numbered cells with the units on them.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/camp.h"
#include "content/char_kind.h"
#include "content/rules/battle_role.h"
#include "ui/ui_base.h"

namespace tormelix::ARMATURE {
class clsArmature;
}

namespace tormelix::ROLE_GRID_TABLE {

// By cell: 1 to 25 on the ground, 26 to 50 in the air.
using RoleTypeIdMap = std::map<int, int>;

// (column, row), both 0 to 4, where a cell index 1 to 50 stands on its floor's table. Indexes run down the rows of a
// column, column by column; the attackers number their columns from the right.
std::pair<int, int> IndexToGrid(int index, Camp camp);
// A unit on a table is its node under the table's "gridTable", named so and by its index on the floor.
inline constexpr std::string_view kUnitName = "unit_";

// Cell index to role type id.
RoleTypeIdMap GetRoleTypeIdMapByRoleMap(const RoleMap& roleMap);

// What every table of one floor is made of: 25 cells "gridTable.grid_<row>_<column>", each labelled with its index
// on the floor.
class clsFloorTable : public UI_BASE::clsUIBase {
 public:
  Camp GetCamp() const { return camp_; }
  Floor GetType() const { return floor_; }

 protected:
  clsFloorTable(std::string jsonPath, Floor floor, Camp camp);

  void Init() override;

  bool isAttacker() const { return camp_ == CONST::CAMP_ATTACK; }
  // Row and column from 0.
  engine::Widget& cellAt(int row, int column) const;
  // The cell of an index on this floor, 1 to 25.
  engine::Widget& cellOf(int index) const;
  // The index on this floor, 1 to 25, of the cell at a row and a column from 0.
  int indexAt(int row, int column) const;

 private:
  Floor floor_;
  Camp camp_;
};

// 300 square, anchored at its bottom left. The attackers' front is on the right, anyone else's on the left.
class clsRoleGridTable : public clsFloorTable {
 public:
  clsRoleGridTable(Floor floor, Camp camp);

  // Heads, or bare icons. Both skip the other floor's cells, and replace what the table showed.
  void LoadDataByRoleMap(const RoleMap& roleMap);
  void LoadDataByRoleIdMap(const RoleTypeIdMap& roleTypeIdMap);
  // `index` is 1 to 25 on either floor. An empty cell is left as it is.
  void HighlightIndex(int index, bool on);
  // Where the units stand, in world measures, for what must stay in sight.
  std::vector<engine::Rect> GetUnitBounds() const;

 private:
  struct Piece {
    engine::NodePtr node;
    std::shared_ptr<ARMATURE::clsArmature> highlight = {};
  };

  void OnRelease() override;

  // The index on this floor of a formation's cell, if it lies on this floor.
  std::optional<int> indexOf(int cell) const;
  void place(int index, engine::NodePtr piece);
  void clear();

  std::map<int, Piece> pieces_;
};

std::shared_ptr<clsRoleGridTable> Create(Floor floor, Camp camp);

}  // namespace tormelix::ROLE_GRID_TABLE
