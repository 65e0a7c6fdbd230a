// tormelix-drive: plays a scenario file on the real client, off screen. See docs/driver.md.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <iterator>

#include "base/disk.h"
#include "base/error.h"
#include "base/large_pages.h"
#include "drive/driver.h"
#include "drive/process_usage.h"
#include "drive/script.h"
#include "drive/settings_options.h"
#include "drive/step_meter.h"

namespace tormelix::drive {
namespace {

// A dash reads standard input to its end; for a path, an empty result from ReadFile fails the
// Assert, whose message names the file.
std::string readScenario(const std::string& file) {
  if (file == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
  const std::optional<std::string> text = ReadFile(file);
  Assert(text, file + ": cannot be read");
  return *text;
}

int runProgram(int argc, char** argv) {
  CLI::App app("Plays a scenario on the real client, off screen.", "tormelix-drive");
  SettingsOptions settings;
  settings.AddTo(app);
  Options options;
  std::string file;
  bool log = false;
  bool measure = false;
  std::string figure = "worst";
  app.add_flag("--draw", options.drawEveryFrame, "Draw every frame, not only screenshots");
  app.add_flag("--guide", options.guidesNewPlayers, "Lead new accounts through the forced guide");
  app.add_flag("--check-guide", options.checksGuide,
               "Before each touch, fail where the guide's arrow or bubble covers what the player must see");
  app.add_option("--shots", options.shotDir, "The folder for screenshots");
  app.add_flag("--log", log, "Print the client's console");
  app.add_flag("--measure", measure, "Take no screenshots, and print the peak memory and the slowest step");
  // Parsing fails if this is given without --measure, as only the measured figures carry the name.
  app.add_option("--figure", figure, "The name that the slowest step's figures go by")->needs("--measure");
  app.add_option("FILE", file, "The scenario, or - for the standard input")->required();
  // Returns from this function on a parsing error or --help, so neither the scenario nor the
  // settings are read then.
  CLI11_PARSE(app, argc, argv);

  const std::string scenario = readScenario(file);
  options.settings = settings.Load();
  // Goes to stderr, which keeps the console's lines apart from the figures printed to stdout.
  if (log) options.print = [](std::string_view line) { fmt::print(stderr, "{}\n", line); };
  // Declared before the driver because the callbacks below hold a reference to it: the meter must
  // outlive the driver that may call them.
  StepMeter meter;
  if (measure) {
    options.takesShots = false;
    options.onStep = [&meter](double seconds) { meter.Record(seconds); };
    options.onMeasureFrom = [&meter] { meter.Restart(); };
  }
  Driver driver(options);
  RunScript(driver, scenario, file);
  if (measure) {
    // Argument 1 is used twice, so the default figure gives worst_step_vs_budget and
    // worst_step_at.
    fmt::print("peak_rss_mb: {0:.1f}\n{1}_step_vs_budget: {2:.2f}\n{1}_step_at: {3}\n", PeakResidentMegabytes(), figure,
               meter.WorstVsBudget(), meter.WorstPlace());
  }
  return 0;
}

}  // namespace
}  // namespace tormelix::drive

int main(int argc, char** argv) {
  tormelix::BackHeapWithLargePages();
  // Flushes stdout at each newline even into a pipe or file, so finished lines show while the run
  // goes on.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  try {
    return tormelix::drive::runProgram(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
