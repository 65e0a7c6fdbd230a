// Where the cells of a team's formation lie on the battlefield.
#pragma once

#include "battle/coordinate/point.h"
#include "content/camp.h"
#include "content/formation.h"

namespace tormelix::GRID {

inline constexpr double kMiddleRow = kRows / 2.0;

// Which way x grows behind a camp: its rear is at positive x for the attackers, at negative x for the defenders.
constexpr double RearSign(Camp camp) { return camp == CONST::CAMP_ATTACK ? 1 : -1; }

// Where a team's formation lies on the field just now.
struct Placement {
  Camp camp = CONST::CAMP_ATTACK;
  double runOffset = 0;  // Columns toward the enemy.
};

// The cells that one warrior covers. Those of a summoned one may lie between columns, rows and floors.
class clsGrid {
 public:
  clsGrid() = default;
  // `capacity` is the footprint: columns, rows and height.
  clsGrid(double index, double column, double row, double floor, const Vector3& capacity)
      : index_(index), column_(column), row_(row), floor_(floor), capacity_(capacity) {}

  double GetIndex() const { return index_; }
  double GetColumn() const { return column_; }
  void SetColumn(double column) { column_ = column; }
  double GetRow() const { return row_; }
  double GetFloor() const { return floor_; }
  const Vector3& GetCapacity() const { return capacity_; }
  double GetColumnSize() const { return capacity_.x; }
  double GetRowSize() const { return capacity_.y; }
  double GetColumnCenter() const { return column_ + GetColumnSize() / 2; }
  double GetRowCenter() const { return row_ + GetRowSize() / 2; }

  // Its centre on the battlefield.
  Point3 GenPosition(const Placement& placement) const;

  // These keep its centre behind the front line, and within the rows.
  void FixColumn();
  void FixRow();

 private:
  double index_ = 0;
  double column_ = 0;
  double row_ = 0;
  double floor_ = 0;
  Vector3 capacity_;
};

clsGrid Create(double column, double row, double floor, const Vector3& capacity = {});
clsGrid CreateByIndex(int index, const Vector3& capacity = {});
clsGrid CreateByPosition(const Point3& position, const Vector3& capacity, Camp camp);

Point3 GetFrontLinePosition(const Placement& placement);

}  // namespace tormelix::GRID
