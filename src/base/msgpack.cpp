/*
 * Decoding lets the msgpack parser call a builder for each piece it reads. Tables under
 * construction wait on a stack, and each finished value, whether a scalar or a closed table, goes
 * through `add` into the innermost open table, or becomes the result when none is open. Encoding
 * is a recursive walk that writes straight into a string.
 */
#include "base/msgpack.h"

#define MSGPACK_NO_BOOST
#include <msgpack/null_visitor.hpp>
#include <msgpack/pack.hpp>
#include <msgpack/unpack.hpp>

#include "base/error.h"

namespace tormelix::MSGPACK {
namespace {

// Grows a value as the parser meets its pieces. Answering false stops the parser.
class Builder : public msgpack::null_visitor {
 public:
  bool visit_nil() { return add(Value()); }
  bool visit_boolean(bool flag) { return add(flag); }
  bool visit_negative_integer(int64_t number) { return add(number); }
  bool visit_positive_integer(uint64_t number) {
    // 2^63 and above do not fit an int64_t and become doubles, which may round them.
    return std::in_range<int64_t>(number) ? add(number) : add(static_cast<double>(number));
  }
  bool visit_float32(float number) { return add(static_cast<double>(number)); }
  bool visit_float64(double number) { return add(number); }
  bool visit_str(const char* bytes, uint32_t size) { return add(std::string(bytes, bytes + size)); }
  // Binary data becomes a string like any other, so encoding it again writes the string type.
  bool visit_bin(const char* bytes, uint32_t size) { return visit_str(bytes, size); }
  bool visit_ext(const char*, uint32_t) { return false; }
  // The announced count is ignored: the array grows only as elements arrive, so a huge count
  // reserves nothing here.
  bool start_array(uint32_t) { return open(Value::Array()); }
  bool end_array() { return close(); }
  bool start_map(uint32_t) { return open(Value::Map()); }
  bool end_map() { return close(); }

  std::optional<Value>& Result() { return result_; }

 private:
  struct OpenTable {
    Value table;
    std::optional<Value> key;  // Of the map entry whose value comes next.
  };

  bool open(Value table) {
    open_.push_back({.table = std::move(table)});
    // Checked after the push, so kMaxDepth tables may be open at once and one more stops the
    // parser.
    return open_.size() <= Value::kMaxDepth;
  }

  bool close() {
    Value table = std::move(open_.back().table);
    open_.pop_back();
    return add(std::move(table));
  }

  // For {"a": 1}, "a" finds no key waiting and becomes the key; 1 then completes the entry, and
  // the exchange clears the key so that the next value is taken as a key again.
  bool add(Value value) {
    if (open_.empty()) {
      result_ = std::move(value);
    } else if (auto& [table, key] = open_.back(); table.IsArray()) {
      table.AsArray().push_back(std::move(value));
    } else if (key) {
      table.AsMap().emplace_back(*std::exchange(key, std::nullopt), std::move(value));
    } else {
      // Nil, booleans and tables are refused as keys. A table used as a key gets here when it
      // closes.
      if (!value.IsString() && !value.IsNumber()) return false;
      key = std::move(value);
    }
    return true;
  }

  std::vector<OpenTable> open_;
  std::optional<Value> result_;
};

struct Output {
  std::string bytes;
  void write(const char* data, size_t size) { bytes.append(data, size); }
};

// A table's header states its count, so exactly that many elements, or key and value pairs, must
// follow it.
void pack(msgpack::packer<Output>& packer, const Value& value) {
  if (value.IsBoolean()) {
    value.AsBool() ? packer.pack_true() : packer.pack_false();
  } else if (value.IsInt()) {
    packer.pack_int64(value.AsInt());
  } else if (value.IsNumber()) {
    packer.pack_double(value.AsNumber());
  } else if (value.IsString()) {
    const auto size = static_cast<uint32_t>(value.AsString().size());
    packer.pack_str(size).pack_str_body(value.AsString().data(), size);
  } else if (value.IsArray()) {
    packer.pack_array(static_cast<uint32_t>(value.AsArray().size()));
    for (const Value& element : value.AsArray()) pack(packer, element);
  } else if (value.IsMap()) {
    packer.pack_map(static_cast<uint32_t>(value.AsMap().size()));
    for (const auto& [key, entry] : value.AsMap()) {
      pack(packer, key);
      pack(packer, entry);
    }
  } else {
    packer.pack_nil();
  }
}

}  // namespace

Value Decode(std::string_view bytes) {
  Builder builder;
  size_t end = 0;
  const bool isParsed = msgpack::parse(bytes.data(), bytes.size(), end, builder);
  // The parser stops after the first value. Bytes left over show as `end` short of the size;
  // truncated input already makes `isParsed` false.
  Assert(isParsed && builder.Result() && end == bytes.size(), "not one well-formed MessagePack value");
  return std::move(*builder.Result());
}

std::string Encode(const Value& value) {
  Output output;
  msgpack::packer<Output> packer(output);
  pack(packer, value);
  return std::move(output.bytes);
}

}  // namespace tormelix::MSGPACK
