// What the trials share: one line for each figure, and the game link's trials, whose press is another user's.
#pragma once

#include <string_view>
#include <vector>

#include "server/other_user.h"

namespace tormelix::server {

// Prints a figure of `tries` tries in milliseconds (the quickest, the middle one and the slowest of those that came to
// an end) with how many of them failed, and how, in `failure`.
void PrintFigure(std::string_view what, std::vector<double> took, int failed, int tries, std::string_view failure);

// A playing peer's round trips and three logins beside another user's flood of game-link connects, as many datagrams
// that ask nothing, and idle sockets while the kernel does not tell who owns one.
void LinkTrials(const OtherUser& other);

}  // namespace tormelix::server
