/*
 * Runs compiled formulas on a stack of frames, and reports their progress to a trace hook. Run and
 * RunPartially differ in the interpreter call that they hand to inFrame, which does the pushing,
 * tracing and error reporting for both. As a formula can start another through the same evaluator,
 * frames nest, and an error gathers one from each level as it unwinds.
 */
#include "content/formula/evaluator.h"

#include <fmt/format.h>

#include <utility>

#include "content/formula/interpreter.h"

namespace tormelix {
namespace {

// Runs `undo` when the scope ends, by return or by exception. It can't be copied, as a copy would
// undo twice.
template <typename Undo>
class OnExit {
 public:
  explicit OnExit(Undo undo) : undo_(undo) {}
  OnExit(const OnExit&) = delete;
  ~OnExit() { undo_(); }

 private:
  Undo undo_;
};

}  // namespace

FormulaTrace FormulaFrame::Trace() const {
  const FormulaPlace& place = formula->Place();
  FormulaTrace trace{place.file, place.line, place.name, {}};
  for (size_t i = 0; i < locals.size(); ++i) {
    if (locals[i].IsAbsent()) continue;
    FormulaTrace::Local local{std::string(formula->LocalNames()[i]), locals[i].ToString(), {}};
    // Moves the record's full text into `detail` and leaves the word "record" as the short value.
    if (locals[i].IfRecord()) local.detail = std::exchange(local.value, "record");
    trace.locals.push_back(std::move(local));
  }
  return trace;
}

template <typename Body>
Datum Evaluator::inFrame(FormulaFrame frame, Body body) {
  // An empty formula gives absent without a frame, a trace event or a check of its locals.
  if (!*frame.formula) return {};
  Assert(frame.locals.size() == frame.formula->LocalNames().size(), "a formula needs a value for each of its locals");
  frames_.push_back(frame);
  // Stands before the try block, so the frame is popped even when the depth check fails.
  const OnExit pop([this] { frames_.pop_back(); });
  try {
    // The new frame is already counted: 100 nested formulas pass, and the 101st fails.
    Assert(frames_.size() <= kMaxDepth, "formulas set each other off too deeply");
    trace(TraceEvent::Call, frame);
    trace(TraceEvent::Line, frame);
    Datum result = body(frame.formula->Root());
    trace(TraceEvent::Return, frame);
    return result;
  } catch (Error& error) {
    // Only the innermost frame finds the list empty, so the message names the place where the
    // error arose; outer frames just add themselves.
    if (error.FormulaFrames().empty()) error.AddContext(frame.formula->Place().ToString());
    error.AddFormulaFrame(frame.Trace());
    throw;
  }
}

Datum Evaluator::Run(const Formula& formula, std::span<Datum> locals, FormulaHost* host) {
  const formula::Interpreter interpreter(locals, host);
  return inFrame({&formula, locals, host}, [&](const formula::Node& root) { return interpreter.Evaluate(root); });
}

Datum Evaluator::RunPartially(const Formula& formula, std::span<Datum> locals) {
  const formula::Interpreter interpreter(locals, nullptr);
  return inFrame({&formula, locals}, [&](const formula::Node& root) { return interpreter.EvaluateWhatCanBe(root); });
}

Evaluator::TraceHook Evaluator::SetTraceHook(TraceHook hook) { return std::exchange(hook_, std::move(hook)); }

void Evaluator::trace(TraceEvent event, const FormulaFrame& frame) {
  // A debugger runs formulas of its own while it is stopped, and must not stop in those.
  if (!hook_ || insideHook_) return;
  insideHook_ = true;
  // The flag is cleared even if the hook throws; otherwise tracing would stay off.
  const OnExit leave([this] { insideHook_ = false; });
  // A copy, as the hook may replace itself.
  const TraceHook hook = hook_;
  hook(event, frame);
}

void FailResult(const Formula& formula, const Datum& result, std::string_view expected) {
  throw Error(fmt::format("{}: gives {} where {} is needed", formula.Place().ToString(), result.ToString(), expected));
}

double NumberResult(const Formula& formula, const Datum& result) {
  if (!result.IfNumber()) FailResult(formula, result, "a number");
  return *result.IfNumber();
}

}  // namespace tormelix
