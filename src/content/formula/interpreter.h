// Works out the value of a formula's tree.
#pragma once

#include <span>

#include "content/formula/node.h"

namespace tormelix {
class FormulaHost;
}

namespace tormelix::formula {

class Interpreter {
 public:
  Interpreter(std::span<const Datum> locals, FormulaHost* host) : locals_(locals), host_(host) {}

  Datum Evaluate(const Node& node) const;
  // As `Evaluate`, but gives a record without the entries that fail, and absent when anything else does.
  Datum EvaluateWhatCanBe(const Node& node) const;

 private:
  double number(const Node& node) const;
  double arithmetic(const Node& node) const;
  bool compare(const Node& node) const;
  Datum access(const Node& node) const;
  Datum call(const Node& node) const;
  Datum lookUpWord(const Node& node) const;
  Datum firstThatHolds(const Node& node) const;
  Datum buildRecord(const Node& node, Datum (Interpreter::*evaluateEntry)(const Node&) const) const;

  std::span<const Datum> locals_;
  FormulaHost* host_;
};

}  // namespace tormelix::formula
