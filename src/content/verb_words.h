// The closed sets of words that buff verbs take and that skill and buff rows share.
#pragma once

#include <string>

#include "base/fields.h"

namespace tormelix {

class Decoder;
class Value;

// Where on a warrior an effect plays. One that plays `Nowhere` is not seen.
enum class EffectPlace { Head, Center, Background, Foreground, Nowhere };
TORMELIX_ENUM_NAMES(EffectPlace, "head", "center", "background", "foreground", "c")

// Tables write it as [name, place].
struct PlacedEffect {
  std::string name;
  EffectPlace place = EffectPlace::Center;

  bool DecodeFrom(const Value& value, Decoder& decoder);
};

enum class StunType { Default, Stone, Ice, Quake };
TORMELIX_ENUM_NAMES(StunType, "default", "stone", "ice", "quake")

// The column that a summoned unit makes for: where it appeared, or just beyond its team's front or back line.
enum class SummonPosition { Default, Front, Back };
TORMELIX_ENUM_NAMES(SummonPosition, "default", "front", "back")

enum class CoverPosition { Top, Bottom, Center };
TORMELIX_ENUM_NAMES(CoverPosition, "top", "bottom", "center")

}  // namespace tormelix
