/*
 * Turns a line of console text into a formula, with a small table of debugging operations as its
 * own functions, and runs it on the module's shared evaluator.
 */
#include "screens/debug/console_code.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "content/formula/evaluator.h"
#include "content/formula/functions.h"
#include "core/debugger.h"
#include "core/runtime.h"
#include "screens/debug/creation_sites.h"
#include "screens/debug/test_anim.h"

namespace tormelix::CONSOLE_CODE {
namespace {

using formula::Call;
using formula::Function;

constexpr Function kOperations[] = {
    {.name = "HookCreateFunc", .act = [](const Call&) { DEBUGUI::HookCreateFunc(); }},
    {.name = "SPEED", .least = 1, .most = 1, .act = [](const Call& call) { TEST_ANIM::SPEED(call.Number(0)); }},
    {.name = "ANIMATION", .act = [](const Call&) { TEST_ANIM::ANIMATION(); }},
    {.name = "debug", .act = [](const Call&) { LDB::debug(-1, std::nullopt, true); }},
    {.name = "settrace", .most = 1, .act = [](const Call& call) { LDB::GetInstance().settrace(call.OptionalText(0)); }},
};

const Function* findOperation(std::string_view name) {
  const auto found = std::ranges::find(kOperations, name, &Function::name);
  // The pointer leads into a constant table, so it stays valid; null means that the name is not in
  // it.
  return found == std::end(kOperations) ? nullptr : found;
}

constexpr FormulaSignature kConsoleCode{.unknownNamesAreAbsent = true, .findOwnFunction = findOperation};

}  // namespace

std::optional<Datum> Run(std::string_view code) {
  const std::string_view text = Strip(code);
  // A blank or tab must follow the word, so "returned" is not taken for a return; "return 1, 2"
  // becomes the source "{ 1, 2}".
  const bool returns = text == "return" || text.starts_with("return ") || text.starts_with("return\t");
  // Blank text gives none, just as text that fails to compile does.
  if (text.empty()) return std::nullopt;
  // The values of a "return" are gathered in a record, as a list of them.
  const std::string source = returns ? fmt::format("{{{}}}", text.substr(6)) : std::string(text);
  // Declared outside the try so that only compiling is guarded; an error from the run below
  // reaches the caller.
  std::optional<Formula> formula;
  try {
    formula.emplace(source, kConsoleCode, FormulaPlace{.file = "console"});
  } catch (const Error&) {
    return std::nullopt;
  }
  const Datum result = ModuleState<Evaluator>().Run(*formula, {});
  return returns ? result : Datum(FormulaRecord{});
}

}  // namespace tormelix::CONSOLE_CODE
