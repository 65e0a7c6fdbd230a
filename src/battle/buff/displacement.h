// Moves a warrior against its will. The move is the warrior's, and runs to its end even when the buff has gone.
#pragma once

#include <string_view>

#include "battle/coordinate/point.h"
#include "battle/fwd.h"

namespace tormelix::BUFF {

// A negative x is toward the warrior's own rear.
void Push(WARRIOR::clsWarrior& warrior, Vector3 offset, double seconds);

// Over `share` of the way to the edge of the other's footprint, following it if it moves. `tether` may be empty.
void Pull(WARRIOR::clsWarrior& warrior, Entity& other, double seconds, double share, std::string_view tether);

}  // namespace tormelix::BUFF
