/*
 * Turns an error caught by ProtectedCall into text and hands it on. GTraceback is the entry: it
 * has ExceptHook log the error with the backtrace that GSafeExcept builds, then offers it to the
 * reporter and the window. Places, frames and locals come from Error; another std::exception
 * contributes its message under bare headings. A flag in the module state covers both sinks, so
 * that an error raised inside one is logged and goes no further.
 */
#include "core/traceback.h"

#include <utility>

#include "base/error.h"
#include "core/debugger.h"
#include "core/log.h"
#include "core/runtime.h"
#include "core/settings.h"
#include "engine/director.h"

namespace tormelix {
namespace {

// These keep a backtrace small enough for a report.
constexpr size_t kMaxFrames = 100;
constexpr size_t kMaxNameLength = 300;
constexpr size_t kMaxReleaseDetailLength = 256;

struct State {
  bool handling = false;
};

// The limit counts bytes, and the dots come on top of it: a name of 400 bytes becomes 303.
std::string shortened(const std::string& name) {
  return name.size() > kMaxNameLength ? fmt::format("{}...", name.substr(0, kMaxNameLength)) : name;
}

// Errors of the standard library carry no stack.
const Error* withStack(const std::exception& error) { return dynamic_cast<const Error*>(&error); }

// "core/timer.cpp:42: "
std::string placeOf(const std::exception& error) { return withStack(error) ? withStack(error)->Place() + ": " : ""; }

std::string plainTraceback(const std::exception& error) {
  std::string text = "stack traceback:";
  if (const Error* traced = withStack(error)) {
    text += "\n\t" + traced->Place();
    for (const FormulaTrace& frame : traced->FormulaFrames()) text += fmt::format("\n\t{}:{}", frame.file, frame.line);
    for (const std::string& function : traced->NativeFrames()) text += "\n\t" + shortened(function);
  }
  return text;
}

std::string localsOf(const FormulaTrace& frame) {
  std::string text;
  for (const auto& [name, value, fields] : frame.locals) {
    std::string detail = fields.empty() ? "" : "(table content):" + fields;
    // The label counts toward the limit too. An empty detail passes through unchanged, since a
    // substring from 0 is valid even there.
    if (!GetSettings().mIS_DEV) detail = detail.substr(0, kMaxReleaseDetailLength);
    text += fmt::format("\n\t\t{}:{}   {}", name, value, detail);
  }
  return text;
}

void report(const std::exception& error, const std::string& backtrace) {
  const auto reporter = Service<ErrorReporter>();
  if (!reporter || GetSettings().developmentRun) return;
  reporter->Report({placeOf(error) + error.what(), plainTraceback(error), backtrace});
}

void showAndPause(const std::exception& error) {
  if (const auto window = Service<TraceBackWindow>()) {
    window->Open(fmt::format("{}\n{}\n{}", placeOf(error), error.what(), plainTraceback(error)));
  } else {
    // An open window pauses the director by itself, so only the case without one is left to do
    // here.
    GetDirector().SetPaused(true);
  }
}

}  // namespace

std::string GSafeExcept(const std::exception& error) {
  std::string text = "global info:\ntraceback:";
  const Error* traced = withStack(error);
  if (!traced) return text;

  const std::vector<std::string> functions = traced->NativeFrames();
  // Both kinds of frame share the limit. Exactly 100 are still listed in full; 101 give the plain
  // traceback instead, without locals.
  if (traced->FormulaFrames().size() + functions.size() > kMaxFrames)
    return "stack too deep!!\n" + plainTraceback(error);

  int index = 0;
  // The number runs on from the formula frames to the native ones, and the first line gets the
  // mark: "< 0", then "  1". Two places are enough, as 100 frames end at 99.
  const auto startLine = [&] { text += fmt::format("\n\t{}{:2}", index == 0 ? '<' : ' ', index), ++index; };
  for (const FormulaTrace& frame : traced->FormulaFrames()) {
    startLine();
    text += fmt::format(" {}:{}", shortened(frame.file), frame.line);
    if (!frame.name.empty()) text += " in " + frame.name;
    text += localsOf(frame);
  }
  for (const std::string& function : functions) {
    startLine();
    text += "[C] : in " + shortened(function);
  }
  return text;
}

std::string ExceptHook(const std::exception& error) {
  std::string backtrace = GSafeExcept(error);
  GPRuntimeErrorf("{}{}\n{}", placeOf(error), error.what(), backtrace);
  // A crash leaves the debugger untraced and without breakpoints.
  LDB::GetInstance().Quit();
  return backtrace;
}

void GTraceback(const std::exception& error) {
  if (Runtime::Current().IsShuttingDown()) return;
  // Logging comes before the test of the flag, so an error from a sink is still written to the
  // log.
  const std::string backtrace = ExceptHook(error);

  // An error inside a sink is only logged, or the handler would never end.
  bool& handling = ModuleState<State>().handling;
  if (std::exchange(handling, true)) return;
  // Each sink has its own ProtectedCall: when the reporter throws a std::exception, the nested
  // GTraceback logs it and returns, the window still gets its turn, and the flag is cleared at the
  // end.
  ProtectedCall([&] { report(error, backtrace); });
  if (GetSettings().pauseOnError) ProtectedCall([&] { showAndPause(error); });
  handling = false;
}

}  // namespace tormelix
