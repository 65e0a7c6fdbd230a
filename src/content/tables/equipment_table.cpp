/*
 * Works out what equipment gives at an enchant level and what enchanting costs.
 */
#include "content/tables/equipment_table.h"

#include <cmath>

#include "base/codec.h"
#include "content/tables/row_decoding.h"

namespace tormelix {

std::vector<EquipmentEffect> EquipmentRow::EffectAt(int level) const {
  // A copy is scaled, so the row keeps its plain values: 100 at level 2 gives 150.
  std::vector<EquipmentEffect> effects = Effect;
  for (EquipmentEffect& effect : effects) effect.value = effect.ValueAt(level);
  return effects;
}

bool EquipmentConfig::DecodeFrom(const Value& value, Decoder& decoder) {
  return DecodeRow(value, decoder, *this, {"GoldPerPoint"});
}

void EquipmentQualityRow::Validate() const { Assert(!FumoExp.empty(), "FumoExp needs a level"); }

std::optional<int> EquipmentQualityRow::GetExpLimit(int level) const {
  if (level < 1 || level > TopLevel()) return std::nullopt;
  // Level 1 reads the first entry; there is none for level 0.
  return FumoExp[static_cast<size_t>(level - 1)];
}

int OneTouchPrice::operator()(int points) const {
  // The sum is rounded down, not its parts. With 10, 2 and 50 as the row's numbers, 100 points
  // cost 10 + 2^2 = 14.
  return static_cast<int>(std::floor(points / PointsPerCash + std::pow(Base, points / PointsPerPower)));
}

// Keeps a divisor of 0 out of the refund.
void RefundRate::Validate() const { Assert(PointsPerItem > 0, "PointsPerItem must be above 0"); }

void EquipmentTable::Validate() const {
  Assert(EnchantmentOneTouch.contains("OneTouchCost"), "the one-touch enchant has no row OneTouchCost");
}

EquipmentTable EquipmentTable::Load(const TableFile& file) {
  return DecodeRowAs<EquipmentTable>(file.root, file.name, {"Config"});
}

}  // namespace tormelix
