// The compiled form of a formula: a tree in which every name has been resolved.
#pragma once

#include <string>
#include <vector>

#include "content/formula/datum.h"

namespace tormelix::formula {

struct Function;
struct Vocabulary;

enum class Op {
  Constant,
  Local,
  Field,
  Position,
  Record,
  Call,
  Word,  // Looks up a text that is known only at run time in a vocabulary.
  Switch,
  Conditional,
  Or,
  And,
  Not,
  Equal,
  NotEqual,
  Less,
  LessOrEqual,
  Greater,
  GreaterOrEqual,
  Add,  // From here on, the operators of arithmetic.
  Subtract,
  Multiply,
  Divide,
  Power,
  Negate,
};

struct Node {
  Op op = Op::Constant;
  int height = 1;
  size_t index = 0;                        // Local: its slot. Position: the position.
  const Function* function = nullptr;      // Call.
  const Vocabulary* vocabulary = nullptr;  // Word.
  Datum constant{};                        // Constant: the value. Field: the field's name.
  std::string entryName{};                 // On an operand of Record: its name, or empty when it is positional.
  std::vector<Node> operands{};
};

}  // namespace tormelix::formula
