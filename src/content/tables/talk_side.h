// The side of a talk window where the speaker stands. The story's table writes it "L" or "R".
#pragma once

#include "base/fields.h"

namespace tormelix {

enum class TalkSide { Left, Right };
TORMELIX_ENUM_NAMES(TalkSide, "L", "R")

}  // namespace tormelix
