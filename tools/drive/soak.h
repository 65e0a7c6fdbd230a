// Looks for what a piece of play leaves behind, by playing it over and over.
#pragma once

#include <functional>

namespace tormelix::drive {

// `round` must end where it began. Its first run may make what a screen keeps for good; this throws unless every later
// one leaves as many objects, timers and nodes as that did. Answers the resident memory after the last round, over that
// after the first tenth of them.
double Soak(int rounds, const std::function<void()>& round);

}  // namespace tormelix::drive
