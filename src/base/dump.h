// Values as text, for logs and consoles.
#pragma once

#include <string>

#include "base/value.h"

namespace tormelix::sys {

// Strings unquoted; a table as its kind and address.
std::string PlainText(const Value& value);

// A table's entries, with a list's keyed from 1.
Value::Map EntriesOf(const Value& table);

// One line, one level deep: {10,"x",} or {["n"] = 2, }
std::string Repr(const Value& value);

// One line, two levels deep: {[a] = 1, [b] = {[c] = x, }, }
std::string Dump(const Value& value, bool isInOrder = false);

// Every level, an entry a line. Without `forPrint` a line ends in the rich-text code "#r".
std::string BDump(const Value& value, bool forPrint = true);

}  // namespace tormelix::sys
