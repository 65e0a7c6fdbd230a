// How long the data tables take to load, and their formulas to run.
#include <benchmark/benchmark.h>

#include <chrono>

#include "base/disk.h"
#include "base/json.h"
#include "base/package.h"
#include "content/formula/evaluator.h"
#include "content/formula/host.h"
#include "content/tables/all_tables.h"
#include "content/tables/reward_table.h"

namespace tormelix {
namespace {

using Seconds = std::chrono::duration<double>;

// Steady rather than system clock, so that a change of the wall time cannot distort a figure.
Seconds timeOf(auto work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::steady_clock::now() - start;
}

// Reading is timed along with parsing. A file that cannot be read makes `value()` throw, so it
// cannot pass for a quick parse.
void parseFile(std::string_view path) {
  const Value root = JSON::Decode(ReadFile(fmt::format("{}/{}.json", PackageDir(), path)).value());
  benchmark::DoNotOptimize(root);
}

template <class Table>
void parse() {
  // A table that declares `kFolder` is spread over the files listed for it; one without is the
  // single file at `kPath`. `load` splits the same way, which keeps the two sums comparable.
  if constexpr (requires { Table::kFolder; }) {
    const Tables tables;
    for (const std::string& name : tables.List<Table>()) parseFile(fmt::format("{}/{}", Table::kFolder, name));
  } else {
    parseFile(Table::kPath);
  }
}

template <class Table>
void load(const Tables& tables) {
  if constexpr (requires { Table::kFolder; }) {
    for (const std::string& name : tables.List<Table>()) tables.Find<Table>(name);
  } else {
    tables.Get<Table>();
  }
}

// `visit` takes the table as an explicit template argument, hence the `[]<class Table>` lambdas of
// the callers.
void forEveryTable(auto visit) {
  AllTables::ForEach(visit);
  TableList<RewardFamily, TeamModule>::ForEach(visit);
}

// Loading into typed rows with compiled formulas, against only parsing the same files. The aim is a ratio of at most 2.
void load_vs_parse(benchmark::State& state) {
  Seconds parsing{}, loading{};
  for (auto _ : state) {
    parsing += timeOf([] { forEveryTable([]<class Table> { parse<Table>(); }); });
    // Built between the two timed calls, so its construction counts in neither.
    const Tables tables;
    loading += timeOf([&] { forEveryTable([&]<class Table> { load<Table>(tables); }); });
  }
  // The sum is divided by the iterations: 0.6 s over 3 of them gives 200 ms.
  state.counters["load_ms"] = {loading.count() * 1000, benchmark::Counter::kAvgIterations};
  // Both sums cover the same iterations, so this needs no averaging: 0.6 s against 0.4 s is 1.5.
  state.counters["ratio"] = loading / parsing;
}
BENCHMARK(load_vs_parse)->Unit(benchmark::kMillisecond);

// The formulas behind one hit of a normal attack.
void formulas_of_a_hit(benchmark::State& state) {
  constexpr int kNormalAttack = 11011;
  struct : FormulaSubject {
    // Every attribute reads as the same constant, so working out a real unit's attributes adds
    // nothing to the time.
    std::optional<double> ReadPlain(Attribute) override { return 137; }
  } unit;
  const Tables tables;
  const SkillRow& skill = tables.Get<SkillTable>().Skill.At(kNormalAttack);
  // Only the skill's first buff is measured, and `front()` needs the list not to be empty.
  const BuffRow& buff = tables.Get<BuffTable>().Detail.At(skill.BuffTypeList.front());
  Evaluator evaluator;
  for (auto _ : state) {
    // Evaluated anew each iteration, as part of the cost; the scope below hands the record to the
    // buff's formulas.
    const auto data = std::make_shared<FormulaRecord>(skill.EvaluateBuffParam({evaluator, nullptr, 1, &unit, &unit}));
    const BuffScope scope{evaluator, nullptr, &unit, &unit, &unit, data};
    // Summing gives one value that depends on all four results, which keeps the compiler from
    // dropping a call.
    benchmark::DoNotOptimize(buff.EvaluateEnabled(scope) + buff.EvaluateDuration(scope) + buff.EvaluateInterval(scope) +
                             buff.EvaluateCount(scope));
    benchmark::DoNotOptimize(buff.typeRow->Modify(evaluator, buff.EvaluateTypeData(scope), 1000));
  }
}
BENCHMARK(formulas_of_a_hit);

}  // namespace
}  // namespace tormelix
