#include "content/tables/user_table.h"

#include "base/codec.h"

namespace tormelix {
namespace {

constexpr int kDefaultEnergyLimit = 600;

}  // namespace

void UserConfigRow::Validate() const { Assert(Value > 0, "Value must be above 0"); }

UserTable UserTable::Load(const TableFile& file) { return DecodeAs<UserTable>(file.root, file.name); }

int UserTable::GetEnergyLimit(int level) const {
  const LevelRow* row = Level.Find(level);
  return row && row->EnergyLimit ? *row->EnergyLimit : kDefaultEnergyLimit;
}

RegenerationRate UserTable::EnergyRate() const {
  return {Config.At("EnergyUnitTime").Value, Config.At("EnergyAmount").Value};
}

RegenerationRate UserTable::SkillPointRate() const {
  return {Config.At("NPCSkillUnitTime").Value, Config.At("NPCSkillAmount").Value};
}

}  // namespace tormelix
