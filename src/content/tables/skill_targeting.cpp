/*
 * Decodes and checks the columns that say whom a skill reaches. Race names become bits of a mask,
 * distances are read by position from short lists, and targets and points share one check of their
 * pick strategy.
 */
#include "content/tables/skill_targeting.h"

#include <algorithm>

#include "content/tables/row_decoding.h"

namespace tormelix {
namespace {

// A race missing from this list cannot be named in a table.
constexpr Race kRaces[] = {Race::CHAR_RACE_NIL, Race::CHAR_RACE_RURADU, Race::CHAR_RACE_VIRA, Race::CHAR_RACE_RORAVED};

void validatePick(PickStrategy strategy, const PickParam& param) {
  const bool ranks = strategy == PickStrategy::AttrMost || strategy == PickStrategy::AttrLeast;
  Assert(!ranks || param.attribute, "this Strategy needs an attribute in StrategyParam");
}

}  // namespace

bool RaceSet::DecodeFrom(const Value& value, Decoder& decoder) {
  std::vector<std::string> names;
  // Bits are only ever added, so a repeated name changes nothing and an empty list reaches no
  // race.
  if (!Decode(value, names, decoder)) return false;
  for (const std::string& name : names) {
    const auto race = std::ranges::find(kRaces, name, RaceName);
    if (race == std::end(kRaces)) return decoder.Reject(value, "unknown race \"" + name + '"');
    bits_ |= bitOf(*race);
  }
  return true;
}

bool DistanceRange::DecodeFrom(const Value& value, Decoder& decoder) {
  return DecodePositional(value, decoder, min, max);
}

bool RegionParam::DecodeFrom(const Value& value, Decoder& decoder) {
  // [0, 5, 30] sets the angle to 30; [0, 5] leaves it at its default. Lists of any other length
  // are decoded as a pair.
  const bool hasAngle = value.IsArray() && value.AsArray().size() == 3;
  return hasAngle ? DecodePositional(value, decoder, min, max, angle) : DecodePositional(value, decoder, min, max);
}

void TargetSpec::Validate() const { validatePick(Strategy, StrategyParam); }
void PointSpec::Validate() const { validatePick(Strategy, StrategyParam); }

}  // namespace tormelix
