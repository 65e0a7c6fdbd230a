// One floor of a formation, as five by five numbered cells with the units on them.
#pragma once

#include <map>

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

// 300 square, anchored at its bottom left. The attackers' front is on the right, anyone else's on the left.
class clsRoleGridTable : public UI_BASE::clsUIBase {
 public:
  clsRoleGridTable(Floor floor, Camp camp);

  // Heads, or bare icons. Both skip the other floor's cells, and replace what the table showed.
  void LoadDataByRoleMap(const RoleMap& roleMap);
  void LoadDataByRoleIdMap(const RoleTypeIdMap& roleTypeIdMap);
  // `index` is 1 to 25 on either floor. An empty cell is left as it is.
  void HighlightIndex(int index, bool on);

 private:
  struct Piece {
    engine::NodePtr node;
    std::shared_ptr<ARMATURE::clsArmature> highlight = {};
  };

  void Init() override;
  void OnRelease() override;

  bool isAttacker() const;
  // The index on this floor of a formation's cell, if it lies on this floor.
  std::optional<int> indexOf(int cell) const;
  engine::Node& cellAt(int index) const;
  void place(int index, engine::NodePtr piece);
  void clear();

  Floor floor_;
  Camp camp_;
  std::map<int, Piece> pieces_;
};

std::shared_ptr<clsRoleGridTable> Create(Floor floor, Camp camp);
RoleTypeIdMap GetRoleTypeIdMapByRoleMap(const RoleMap& roleMap);

}  // namespace tormelix::ROLE_GRID_TABLE
