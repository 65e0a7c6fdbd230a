// What the console's "cdo" runs: a formula over no locals, in which a name that nothing defines reads as absent, and
// which reaches, besides the formula library, the few operations that a developer calls from the console:
//
//   HookCreateFunc()    records from now on where each engine node is made
//   SPEED(speed)        runs the whole engine at that speed, 1 being normal
//   ANIMATION()         shows an armature idling in a window
//   debug()             enters the formula debugger's command loop at once
//   settrace(mask)      makes the debugger stop at its breakpoints ("l", "c" and "r" events), or, with no mask, not
//
// "return a, b" gives the record {a, b}; a text without "return" is run for what it does and gives {}.
#pragma once

#include <optional>
#include <string_view>

#include "content/formula/datum.h"

namespace tormelix::CONSOLE_CODE {

// The values that the code returns, as a record; none when it does not compile. An error while it runs is thrown.
std::optional<Datum> Run(std::string_view code);

}  // namespace tormelix::CONSOLE_CODE
