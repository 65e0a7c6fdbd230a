// Runs formulas, and keeps the stack of those that are running: a verb may set off further formulas before it returns.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "content/formula/datum.h"
#include "content/formula/formula.h"

namespace tormelix {

class FormulaHost;

// One running formula. `locals` holds a value for each of its `LocalNames`; a debugger may change them.
struct FormulaFrame {
  const Formula* formula = nullptr;
  std::span<Datum> locals;
  FormulaHost* host = nullptr;  // What its verbs act on; null outside a battle.

  // Its place and the locals that have a value, as a backtrace shows them.
  FormulaTrace Trace() const;
};

class Evaluator {
 public:
  // Formulas that set each other off for ever end in an error at this depth.
  static constexpr size_t kMaxDepth = 100;

  // A formula is one line long, so `Line` follows `Call` at once.
  enum class TraceEvent { Call, Line, Return };
  using TraceHook = std::function<void(TraceEvent, const FormulaFrame&)>;

  // `host` is null outside a battle. An error names the formula's place and carries the frames that it unwinds.
  Datum Run(const Formula& formula, std::span<Datum> locals, FormulaHost* host = nullptr);
  // For previews that lack some of the locals: what cannot be worked out, whole or an entry of a record, is absent.
  Datum RunPartially(const Formula& formula, std::span<Datum> locals);

  // Outermost first.
  std::span<const FormulaFrame> Frames() const { return frames_; }

  // Returns the hook that it replaces; an empty one switches tracing off.
  TraceHook SetTraceHook(TraceHook hook);

 private:
  template <typename Body>
  Datum inFrame(FormulaFrame frame, Body body);
  void trace(TraceEvent event, const FormulaFrame& frame);

  std::vector<FormulaFrame> frames_;
  TraceHook hook_;
  bool insideHook_ = false;
};

// Throws the error of a formula whose result is of no use to its column.
[[noreturn]] void FailResult(const Formula& formula, const Datum& result, std::string_view expected);

// The result of the formula, which must be a number.
double NumberResult(const Formula& formula, const Datum& result);

}  // namespace tormelix
