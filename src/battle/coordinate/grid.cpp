/*
 * Converts between formation cells and battlefield points. Columns grow toward a camp's own rear,
 * so RearSign gives x its sign on the way out and removes it on the way in. CreateByPosition takes
 * off backGrid but knows no run offset, so it inverts GenPosition for a formation at offset 0.
 */
#include "battle/coordinate/grid.h"

#include "core/config.h"

namespace tormelix::GRID {

Point3 clsGrid::GenPosition(const Placement& placement) const {
  const FightConfig& fight = CONFIG::GetFightInfo();
  const double depth = GetColumnCenter() + fight.backGrid.Value - placement.runOffset;
  return {RearSign(placement.camp) * depth, GetRowCenter(), floor_ * fight.airforceLogicHeight.Value};
}

// A grid 3 columns wide can go down to column -1.5, which puts its centre at 0.
void clsGrid::FixColumn() { column_ = std::max(column_, -GetColumnSize() / 2); }

void clsGrid::FixRow() { row_ = std::clamp(row_, -GetRowSize() / 2, kRows - GetRowSize() / 2); }

clsGrid Create(double column, double row, double floor, const Vector3& capacity) {
  return {kFloorCells * floor + kRows * column + row + 1, column, row, floor, capacity};
}

clsGrid CreateByIndex(int index, const Vector3& capacity) {
  const Cell cell = Cell::At(index);
  const int floor = cell.floor == Floor::FLOOR_AIR ? 1 : 0;
  const double column = cell.column + floor * CONFIG::GetFightInfo().airforceBackColumns.Value;
  // Create would derive a different index from a shifted column, so the constructor is called with
  // the given one.
  return clsGrid(index, column, cell.row, floor, capacity);
}

clsGrid CreateByPosition(const Point3& position, const Vector3& capacity, Camp camp) {
  const FightConfig& fight = CONFIG::GetFightInfo();
  const double column = RearSign(camp) * position.x - (capacity.x / 2 + fight.backGrid.Value);
  return Create(column, position.y - capacity.y / 2, position.z / fight.airforceLogicHeight.Value, capacity);
}

Point3 GetFrontLinePosition(const Placement& placement) {
  return {RearSign(placement.camp) * (CONFIG::GetFightInfo().backGrid.Value - placement.runOffset), kMiddleRow, 0};
}

}  // namespace tormelix::GRID
