// Turns the text of a formula into its tree.
#pragma once

#include <string_view>

#include "content/formula/formula.h"
#include "content/formula/node.h"

namespace tormelix::formula {

// Throws an error that names the fault and the character where it lies.
Node Parse(std::string_view source, const FormulaSignature& signature);

}  // namespace tormelix::formula
