/*
 * Turns typed doubles into whole numbers of the width a request needs, throwing a Refusal for
 * those that do not fit. Checked catches it around the command and shows its text.
 */
#include "screens/debug/gm_arguments.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "base/text.h"

namespace tormelix::GM_ARGUMENTS {
namespace {

template <class Whole>
std::optional<Whole> wholeAt(const CMD::Arguments& arguments, size_t position) {
  const double* number = position < arguments.size() ? arguments[position].IfNumber() : nullptr;
  if (!number) return std::nullopt;
  // The bounds are powers of two, which a double holds exactly.
  const double low = static_cast<double>(std::numeric_limits<Whole>::min());
  // One past the greatest value, hence the strict comparison below. For an int the range runs from
  // -2147483648 up to but not including 2147483648; the greatest int64 itself has no exact double.
  const double high = -low;
  // Written as a negated range because NaN fails every comparison and so is refused too.
  if (!(*number >= low && *number < high) || *number != std::floor(*number)) {
    throw Refusal(NeedNote("whole number", position, *number));
  }
  return static_cast<Whole>(*number);
}

}  // namespace

std::string NeedNote(std::string_view need, size_t position, double got) {
  return fmt::format("need {} for arg {}, but got number:{}", need, position + 1, NumberText(got));
}

std::optional<int> WholeAt(const CMD::Arguments& arguments, size_t position) {
  return wholeAt<int>(arguments, position);
}

std::optional<int64_t> WideAt(const CMD::Arguments& arguments, size_t position) {
  return wholeAt<int64_t>(arguments, position);
}

decltype(CMD::WizardCmd::Func) Checked(decltype(CMD::WizardCmd::Func) command) {
  return [command = std::move(command)](const std::string& line, const CMD::Arguments& arguments) {
    try {
      command(line, arguments);
    } catch (const Refusal& refusal) {
      CMD::TellMe(refusal.what());
    }
  };
}

}  // namespace tormelix::GM_ARGUMENTS
