// The twenty-five cells of the set-up screen, which show one floor at a time.
#pragma once

#include <functional>

#include "core/object.h"
#include "core/timer.h"
#include "engine/widgets/widget.h"
#include "screens/battle/held_tip.h"
#include "screens/battle/setup/team_plans.h"

namespace tormelix::ARMATURE {
class clsArmature;
}

namespace tormelix::TEAM_PANEL {

class clsGridView : public clsObject {
 public:
  // All three belong to the screen, which releases the view.
  clsGridView(engine::Node& table, engine::Widget& airTab, const TeamPlans& plans)
      : table_(table), airTab_(airTab), plans_(plans) {}

  // The parent of the cells, and of the units on them.
  engine::Node& GetTable() const { return table_; }
  engine::Widget& GetGridByColumnRow(int column, int row) const;
  engine::Widget& GetGridByIndex(int index) const;
  // Column by column from the front, with each cell's index on the floor that is shown.
  void ForEachGrid(const std::function<void(engine::Widget& cell, int index)>& visit) const;
  // The middle of a block, in the table.
  engine::Vec2 CenterOf(int baseIndex, const Footprint& size) const;

  // Locked cells are dimmed and tell their level; those that have just opened glitter.
  void ShowFloor(Floor floor);
  // A unit has come to stand on the block, so its cells are new no longer.
  void MarkSeen(int baseIndex, const Footprint& size);

  // As the screen's.
  int CheckHover(engine::Vec2 world, const Footprint& size);
  void ClearTints();
  // After a refused drop, the cells where a unit of that size would fit on the shown floor light up for a moment.
  // False when it fits nowhere.
  bool ShowRoomFor(const Footprint& size);

 private:
  void Init() override;
  void OnRelease() override;

  void showUnlockLevel(const engine::Widget& cell, int index);
  void updateAirBtnStatus();
  void addGridArmature(engine::Widget& widget);
  void removeGridAmature(const engine::Widget& widget);

  engine::Node& table_;
  engine::Widget& airTab_;
  const TeamPlans& plans_;
  Floor floor_ = Floor::FLOOR_GROUND;
  std::map<const engine::Widget*, std::shared_ptr<ARMATURE::clsArmature>> effects_;
  HeldTip lockedTip_;
  TIMER::TimerKey roomTimer_;
};

}  // namespace tormelix::TEAM_PANEL
