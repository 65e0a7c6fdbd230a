// JSON text to and from Value.
#pragma once

#include <string>
#include <string_view>

#include "base/value.h"

namespace tormelix::JSON {

// Every value remembers its line. Broken or too deeply nested text throws an Error that begins "file:line:".
Value Decode(std::string_view text, std::string_view file = "json");

// On one line. Number keys are written as texts.
std::string Encode(const Value& value);
// The same with a line for each entry, for a file that people may read.
std::string EncodeIndented(const Value& value);

}  // namespace tormelix::JSON
