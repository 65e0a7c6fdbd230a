// tormelix-bench: runs every benchmark in this folder and prints each figure as `name: value`.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "base/large_pages.h"

namespace {

// A benchmark's figures are its counters or, if it has none, the time of one iteration. A counter called "ratio" or
// "value" is printed under the benchmark's own name, and a label, such as where a figure was found, as `NAME_at`.
class FigureReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) report(run, run.run_name.function_name);
    std::fflush(stdout);
  }

  bool HasFailed() const { return failed_; }

 private:
  void report(const Run& run, const std::string& name) {
    if (run.error_occurred) {
      failed_ = true;
      fmt::print(stderr, "{} failed: {}\n", name, run.error_message);
    } else if (run.counters.empty()) {
      fmt::print("{}: {:.5g} {}\n", name, run.GetAdjustedRealTime(), benchmark::GetTimeUnitString(run.time_unit));
    }
    for (const auto& [counter, figure] : run.counters) {
      fmt::print("{}: {:.5g}\n", counter == "ratio" || counter == "value" ? name : name + "." + counter, figure.value);
    }
    if (!run.report_label.empty()) fmt::print("{}_at: {}\n", name, run.report_label);
  }

  bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  tormelix::BackHeapWithLargePages();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.HasFailed() ? 1 : 0;
}
