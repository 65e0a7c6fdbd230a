/*
 * Decodes the player's table, and pairs each regeneration time with its amount for the callers.
 */
#include "content/tables/user_table.h"

#include "base/codec.h"
#include "content/tables/row_decoding.h"

namespace tormelix {
namespace {

constexpr int kDefaultEnergyLimit = 600;

}  // namespace

bool UserConfig::DecodeFrom(const Value& value, Decoder& decoder) {
  return DecodeRow(value, decoder, *this, {"EnergyUnitTime", "EnergyAmount", "NPCSkillUnitTime", "NPCSkillAmount"});
}

void UserConfig::Validate() const {
  // Times are checked as well as amounts: a step of 0 seconds gives no rate, and an amount of 0
  // brings nothing back.
  for (const Setting<int>* setting : {&EnergyUnitTime, &EnergyAmount, &NPCSkillUnitTime, &NPCSkillAmount}) {
    Assert(setting->Value > 0, "a rate of regeneration must be above 0");
  }
}

UserTable UserTable::Load(const TableFile& file) { return DecodeRowAs<UserTable>(file.root, file.name, {"Config"}); }

int UserTable::GetEnergyLimit(int level) const {
  const LevelRow* row = Level.Find(level);
  // The default serves a level without a row and a row without a limit. A written limit of 0 is
  // kept, since the test is for presence.
  return row && row->EnergyLimit ? *row->EnergyLimit : kDefaultEnergyLimit;
}

RegenerationRate UserTable::EnergyRate() const { return {Config.EnergyUnitTime.Value, Config.EnergyAmount.Value}; }

RegenerationRate UserTable::SkillPointRate() const {
  return {Config.NPCSkillUnitTime.Value, Config.NPCSkillAmount.Value};
}

}  // namespace tormelix
