// MessagePack bytes to and from Value.
#pragma once

#include <string>
#include <string_view>

#include "base/value.h"

namespace tormelix::MSGPACK {

// Throws an Error unless the bytes are exactly one value. Safe on hostile input: no declared length is believed
// before its bytes have arrived, and nesting is bounded.
Value Decode(std::string_view bytes);

std::string Encode(const Value& value);

}  // namespace tormelix::MSGPACK
