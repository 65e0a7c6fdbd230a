/*
 * Builds log lines and passes them to the host. Printed lines all end in Print, which tests the
 * silenced flag; the error observer and the log file are reached without that test.
 */
#include "core/log.h"

#include <ctime>

#include "base/disk.h"
#include "base/error.h"
#include "core/global.h"
#include "core/host.h"
#include "core/runtime.h"
#include "core/timer.h"

namespace tormelix {
namespace {

struct State {
  bool silenced = false;
};

// Processor time used, not time of day: it hardly moves while the process sleeps.
double processorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void printError(std::string_view kind, std::string_view text) {
  // Releasing everything at once trips checks that assume an orderly release, and nobody could act on them.
  if (Runtime::Current().IsShuttingDown()) return;
  // GPerror("x") gives the observer "ERROR:", a tab and "x"; the clock is added only to the
  // printed line.
  const std::string line = fmt::format("{}\t{}", kind, text);
  GPrint(line);
  Runtime::Current().GetHost().onError(line);
}

}  // namespace

void Print(std::string_view line) {
  if (!ModuleState<State>().silenced) Runtime::Current().GetHost().print(line);
}

// The text goes in as an argument, so braces in it are not read as a format.
void GPrint(std::string_view text) { Printf("{}\t{}", processorSeconds(), text); }

void PrintWithFrame(std::string_view text, bool toFile) {
  // Print would drop the line anyway; leaving here saves the formatting.
  if (!toFile && ModuleState<State>().silenced) return;
  const std::string line =
      fmt::format("frame:{} time:{:.3f}\t{}", TIMER::GetMainFrameIndex(), processorSeconds(), text);
  if (toFile) AppendToFile(GGetLogDirFullPath() + "/lccgprintf.txt", line + '\n');
  Print(line);
}

void GPWarn(std::string_view text) { GPrintf("WARNING: {}", text); }
void GPerror(std::string_view text) { printError("ERROR:", text); }
void GPRuntimeError(std::string_view text) { printError("RUNTIME ERROR:", text); }

void GDebug(std::string_view text, std::source_location place) {
  GPrint(fmt::format("[{}:{}(func:{})]\t{}", GGetSrcRelaPath(place.file_name()), place.line(), place.function_name(),
                     text));
}

void SilencePrinting() { ModuleState<State>().silenced = true; }

}  // namespace tormelix
