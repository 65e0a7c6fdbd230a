#include "base/msgpack.h"

#include <gtest/gtest.h>

#include "base/error.h"

namespace tormelix {
namespace {

using namespace std::string_literals;

TEST(MessagePack, WritesAndReadsTheStandardForms) {
  const std::pair<Value, std::string> cases[] = {
      {Value(), "\xc0"},
      {false, "\xc2"},
      {-1, "\xff"},
      {10101, "\xcd\x27\x75"},
      {1.5, "\xcb\x3f\xf8\0\0\0\0\0\0"s},
      {"ok", "\xa2ok"},
      {Value::Array(), "\x90"},
      {Value::Map{{7, Value::Array{true, ""}}, {"k", Value::Map()}}, "\x82\x07\x92\xc3\xa0\xa1k\x80"},
  };
  for (const auto& [value, bytes] : cases) {
    EXPECT_EQ(MSGPACK::Encode(value), bytes);
    EXPECT_EQ(MSGPACK::Decode(bytes), value);
  }
}

TEST(MessagePack, RefusesHostileBytes) {
  const std::string cases[] = {
      "",
      "\xc1",                                // A form that does not exist.
      "\x01\x02",                            // Two values.
      "\x92\x01",                            // Cut short.
      "\xdd\xff\xff\xff\xff\x01",            // Four billion elements declared,
      "\xdf\xff\xff\xff\xff\x01",            // or entries,
      "\xdb\xff\xff\xff\xff\x01",            // or bytes.
      "\x81\x90\x01",                        // A list as a key.
      std::string(100000, '\x91') + "\x01",  // Deeper than the stack.
  };
  for (const std::string& bytes : cases) EXPECT_THROW(MSGPACK::Decode(bytes), Error) << bytes.size();
}

}  // namespace
}  // namespace tormelix
