// What the console's commands read of their typed arguments beyond the interpreter's types: the whole numbers that a
// request carries, and the engine's speed. A value out of range is refused with the interpreter's own note, and the
// command does nothing, rather than casting it into some other number.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "screens/common/cmd.h"

namespace tormelix::GM_ARGUMENTS {

// Thrown by the readers below; a command made with `Checked` shows it as its note.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The interpreter's note for a number that is not what the position needs.
std::string NeedNote(std::string_view need, size_t position, double got);

// The whole number at that position, absent where nothing or no number was typed. Refuses a fraction, a number that is
// not finite and one beyond what the request's field holds: an int, or for `WideAt` an int64.
std::optional<int> WholeAt(const CMD::Arguments& arguments, size_t position);
std::optional<int64_t> WideAt(const CMD::Arguments& arguments, size_t position);

// The command, showing a refusal as its note.
decltype(CMD::WizardCmd::Func) Checked(decltype(CMD::WizardCmd::Func) command);

}  // namespace tormelix::GM_ARGUMENTS
