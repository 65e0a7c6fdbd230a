/*
 * Decoding feeds the text byte by byte to nlohmann's SAX parser, which calls the builder for each
 * piece it recognises. The iterator and the builder share one line counter, a local of `Decode`,
 * so values and errors carry the line just reached. Encoding takes two steps: a recursive walk
 * copies the value into an `ordered_json` tree, which is then dumped as text.
 */
#include "base/json.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>

#include "base/error.h"

namespace tormelix::JSON {
namespace {

// The parser does not tell where it is, so the iterator that feeds it counts the lines.
struct LineCountingIterator {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  reference operator*() const { return *at; }
  LineCountingIterator& operator++() {
    // A line feed counts only once the next byte is read, since the parser reads one byte past a number.
    *line += afterLineFeed;
    afterLineFeed = *at++ == '\n';
    return *this;
  }
  bool operator==(const LineCountingIterator& other) const { return at == other.at; }

  const char* at;
  // A pointer, so that copies of the iterator made by the parser advance the same counter.
  int* line;
  bool afterLineFeed = false;
};

// Receives the parser's events. Finished values wait on one stack, so each container is allocated once at its size.
class ValueBuilder {
 public:
  ValueBuilder(std::string_view file, const int& line) : file_(file), line_(line) {}

  Value TakeRoot() { return std::move(values_.back()); }

  bool null() { return push({}); }
  bool boolean(bool flag) { return push(flag); }
  bool number_integer(int64_t number) { return push(number); }
  // Above INT64_MAX a number becomes a double: 9223372036854775808 is kept exactly as 2^63, but
  // its larger neighbours may be rounded.
  bool number_unsigned(uint64_t number) { return push(number <= INT64_MAX ? Value(number) : Value(double(number))); }
  bool number_float(double number, const std::string&) { return push(number); }
  bool string(std::string& text) { return push(text); }
  bool key(std::string& text) { return push(text); }
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool start_array(size_t) { return open(); }
  bool start_object(size_t) { return open(); }

  bool end_array() { return close(Value::Array(std::move_iterator(firstChild()), std::move_iterator(values_.end()))); }

  // Keys and values alternate on the stack: {"a":1,"b":2} leaves four values, hence two entries. A
  // repeated key is appended again, not merged.
  bool end_object() {
    Value::Map entries;
    entries.reserve((values_.end() - firstChild()) / 2);
    for (auto key = firstChild(); key != values_.end(); key += 2) {
      entries.emplace_back(std::move(key[0]), std::move(key[1]));
    }
    return close(std::move(entries));
  }

  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) {
    // The parser's message ends by quoting the input, which may hold a secret.
    std::string_view message = error.what();
    message = message.substr(0, message.find("; last read"));
    fail(message.substr(message.find("] ") + 2));
  }

 private:
  struct Container {
    size_t firstChild;
    int line;
  };

  [[noreturn]] void fail(std::string_view why) const { throw Error(fmt::format("{}:{}: {}", file_, line_, why)); }

  Value::Array::iterator firstChild() { return values_.begin() + std::ptrdiff_t(open_.back().firstChild); }

  bool push(Value value) {
    values_.emplace_back(std::move(value)).SetLine(line_);
    return true;
  }

  bool open() {
    if (std::ssize(open_) >= Value::kMaxDepth) fail("nested too deeply");
    open_.push_back({values_.size(), line_});
    return true;
  }

  // `firstChild` reads the innermost open container, so `open_` is popped last. The children
  // erased here have already been moved into `container`.
  bool close(Value container) {
    values_.erase(firstChild(), values_.end());
    values_.emplace_back(std::move(container)).SetLine(open_.back().line);
    open_.pop_back();
    return true;
  }

  std::string_view file_;
  const int& line_;
  Value::Array values_;
  std::vector<Container> open_;
};

nlohmann::ordered_json toJson(const Value& value) {
  if (value.IsBoolean()) return value.AsBool();
  if (value.IsInt()) return value.AsInt();
  if (value.IsNumber()) return value.AsNumber();
  if (value.IsString()) return value.AsString();
  nlohmann::ordered_json json;
  if (value.IsArray()) {
    json = nlohmann::ordered_json::array();
    for (const Value& element : value.AsArray()) json.push_back(toJson(element));
  } else if (value.IsMap()) {
    json = nlohmann::ordered_json::object();
    // A number key 3 becomes "3". `ordered_json` keeps the order in which keys are first inserted.
    for (const auto& [key, entry] : value.AsMap()) json[key.IsString() ? key.AsString() : Encode(key)] = toJson(entry);
  }
  return json;
}

// Bytes that are not UTF-8 come out as U+FFFD instead of throwing.
std::string toText(const Value& value, int indent) {
  return toJson(value).dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

Value Decode(std::string_view text, std::string_view file) {
  int line = 1;
  ValueBuilder builder(file, line);
  // The result can go unread: a syntax error, including text after the value, throws from
  // `parse_error`. Past this call exactly one value is on the stack.
  nlohmann::json::sax_parse(LineCountingIterator{text.data(), &line},
                            LineCountingIterator{text.data() + text.size(), &line}, &builder);
  return builder.TakeRoot();
}

std::string Encode(const Value& value) { return toText(value, -1); }

std::string EncodeIndented(const Value& value) { return toText(value, 2); }

}  // namespace tormelix::JSON
