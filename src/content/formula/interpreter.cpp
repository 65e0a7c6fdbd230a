/*
 * Works out a formula by walking its tree recursively, with Evaluate choosing the step for each
 * operator. Arithmetic and comparisons fetch their operands through number, while the other
 * operators pass Datum values around. Operands run from left to right, and branches that are not
 * chosen do not run at all. A failure is thrown as an Error and ends the whole evaluation, except
 * under EvaluateWhatCanBe. The locals are only viewed, so their storage must outlive the
 * interpreter.
 */
#include "content/formula/interpreter.h"

#include <fmt/format.h>

#include <cmath>

#include "base/error.h"
#include "content/formula/functions.h"

namespace tormelix::formula {
namespace {

// Names the field, position or function that gave the value, as the tree keeps no offsets into the
// formula's text.
[[noreturn]] void failKind(const Node& node, const Datum& value, std::string_view expected) {
  std::string subject = "a value";
  if (node.op == Op::Field) subject = "field " + node.constant.ToString();
  if (node.op == Op::Position) subject = fmt::format("position {}", node.index);
  if (node.op == Op::Call) subject = fmt::format("the result of {}", node.function->name);
  throw Error(fmt::format("{} is {} where {} is needed", subject, value.ToString(), expected));
}

const FormulaRecord& asRecord(const Node& node, const Datum& value) {
  if (!value.IfRecord()) failKind(node, value, "a record");
  return **value.IfRecord();
}

// Relies on the order of Op: an operator that is not arithmetic must be declared before Add.
bool isArithmetic(Op op) { return op >= Op::Add; }

double apply(Op op, double left, double right) {
  switch (op) {
    case Op::Add: return left + right;
    case Op::Subtract: return left - right;
    case Op::Multiply: return left * right;
    case Op::Divide: return left / right;
    // Only Power is left for this case, as arithmetic returns before it gets here with Negate.
    default: return std::pow(left, right);
  }
}

}  // namespace

Datum Interpreter::Evaluate(const Node& node) const {
  const std::vector<Node>& operands = node.operands;
  switch (node.op) {
    case Op::Constant: return node.constant;
    // The parser took the index from the signature's list of locals, so the values must come in
    // that same order.
    case Op::Local: return locals_[node.index];
    case Op::Field:
    case Op::Position: return access(node);
    case Op::Record: return buildRecord(node, &Interpreter::Evaluate);
    case Op::Call: return call(node);
    case Op::Word: return lookUpWord(node);
    case Op::Switch: return firstThatHolds(node);
    case Op::Conditional: return Evaluate(operands[Evaluate(operands[0]).Holds() ? 1 : 2]);
    case Op::Or:
    case Op::And: {
      Datum left = Evaluate(operands[0]);
      // Gives the deciding operand itself, not a truth value: `false or 5` is 5, and `false and 5`
      // is false without a look at the 5.
      if (left.Holds() == (node.op == Op::Or)) return left;
      return Evaluate(operands[1]);
    }
    case Op::Not: return !Evaluate(operands[0]).Holds();
    case Op::Equal:
    case Op::NotEqual: {
      const Datum left = Evaluate(operands[0]);
      return (left == Evaluate(operands[1])) == (node.op == Op::Equal);
    }
    default: return isArithmetic(node.op) ? Datum(arithmetic(node)) : Datum(compare(node));
  }
}

Datum Interpreter::EvaluateWhatCanBe(const Node& node) const {
  // Each entry is tried on its own, nested records included, so one failure costs only that entry.
  // A record inside any other operator still succeeds or fails as a whole.
  if (node.op == Op::Record) return buildRecord(node, &Interpreter::EvaluateWhatCanBe);
  try {
    return Evaluate(node);
  } catch (const Error&) {
    return {};
  }
}

// Sums and products stay in plain doubles from their leaves to their root.
double Interpreter::number(const Node& node) const {
  if (isArithmetic(node.op)) return arithmetic(node);
  // Spares literals the trip through Evaluate. Field nodes use `constant` too, but for a text, so
  // a number here is a literal's value.
  if (const double* constant = node.constant.IfNumber()) return *constant;
  const Datum value = Evaluate(node);
  if (!value.IfNumber()) failKind(node, value, "a number");
  return *value.IfNumber();
}

double Interpreter::arithmetic(const Node& node) const {
  // Left before right, as either may draw a random number.
  const double left = number(node.operands[0]);
  // Negate has a single operand, so it must leave before the second one is read.
  if (node.op == Op::Negate) return -left;
  const double right = number(node.operands[1]);
  const double result = apply(node.op, left, right);
  // Stops 1 / 0, 0 / 0, overflow and the root of a negative number here, before an infinity or NaN
  // spreads into later results.
  if (!std::isfinite(result)) throw Error(fmt::format("arithmetic on {} and {} has no finite result", left, right));
  return result;
}

bool Interpreter::compare(const Node& node) const {
  const double left = number(node.operands[0]);
  const double right = number(node.operands[1]);
  switch (node.op) {
    case Op::Less: return left < right;
    case Op::LessOrEqual: return left <= right;
    case Op::Greater: return left > right;
    default: return left >= right;
  }
}

Datum Interpreter::access(const Node& node) const {
  // The record below is a reference into this value, which must therefore stay alive until the
  // result has been taken out.
  const Datum owner = Evaluate(node.operands[0]);
  const FormulaRecord& record = asRecord(node.operands[0], owner);
  return node.op == Op::Field ? record.Get(*node.constant.IfText()) : record.At(node.index);
}

Datum Interpreter::call(const Node& node) const {
  // Places without an operand stay absent, which is how Call::Has notices an argument left out.
  // The parser caps the count at the function's `most`, so that must not exceed kMaxArguments.
  std::array<Datum, kMaxArguments> arguments;
  for (size_t i = 0; i < node.operands.size(); ++i) arguments[i] = Evaluate(node.operands[i]);
  const Function& function = *node.function;
  const Call call(function.name, arguments, host_);
  if (function.compute) return function.compute(call);
  function.act(call);
  return true;
}

Datum Interpreter::lookUpWord(const Node& node) const {
  const Datum text = Evaluate(node.operands[0]);
  const std::optional<Datum> word = node.vocabulary->Resolve(text);
  // An absent word is no error: it passes through, and Call::WordOr can then put its fallback in
  // place.
  if (!word) throw Error(node.vocabulary->Complaint(text));
  return *word;
}

Datum Interpreter::firstThatHolds(const Node& node) const {
  for (const Node& operand : node.operands) {
    // Builds the whole pair, so the result is worked out even when its condition fails. Later
    // pairs are not touched: switch({false, 1}, {true, 2}, {true, 3}) gives 2. Without a match the
    // value is absent.
    const Datum value = Evaluate(operand);
    const FormulaRecord& pair = asRecord(operand, value);
    if (pair.At(1).Holds()) return pair.At(2);
  }
  return {};
}

// The evaluator is a parameter so that the strict and the forgiving walk build records alike.
Datum Interpreter::buildRecord(const Node& node, Datum (Interpreter::*evaluateEntry)(const Node&) const) const {
  FormulaRecord record;
  record.Reserve(node.operands.size());
  for (const Node& entry : node.operands) {
    if (entry.entryName.empty()) {
      record.Append((this->*evaluateEntry)(entry));
    } else {
      record.Set(entry.entryName, (this->*evaluateEntry)(entry));
    }
  }
  return record;
}

}  // namespace tormelix::formula
