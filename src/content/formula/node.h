// The compiled form of a formula: a tree in which every name has been resolved.
#pragma once

#include <string>
#include <vector>

#include "content/formula/datum.h"

namespace tormelix::formula {

struct Function;
struct Vocabulary;

enum class Op {
  kConstant,
  kLocal,
  kField,
  kPosition,
  kRecord,
  kCall,
  kWord,  // Looks up a text that is known only at run time in a vocabulary.
  kSwitch,
  kConditional,
  kOr,
  kAnd,
  kNot,
  kEqual,
  kNotEqual,
  kLess,
  kLessOrEqual,
  kGreater,
  kGreaterOrEqual,
  kAdd,  // From here on, the operators of arithmetic.
  kSubtract,
  kMultiply,
  kDivide,
  kPower,
  kNegate,
};

struct Node {
  Op op = Op::kConstant;
  int height = 1;
  size_t index = 0;                        // kLocal: its slot. kPosition: the position.
  const Function* function = nullptr;      // kCall.
  const Vocabulary* vocabulary = nullptr;  // kWord.
  Datum constant{};                        // kConstant: the value. kField: the field's name.
  std::string entryName{};                 // On an operand of kRecord: its name, or empty when it is positional.
  std::vector<Node> operands{};
};

}  // namespace tormelix::formula
