/*
 * Renders a Value as text at three depths: Repr opens one level of tables, Dump two, and BDump
 * goes on down to a limit, with indentation. They walk lists and maps alike through EntriesOf. A
 * table that is not opened appears as its kind and address, so that text can differ from run to
 * run.
 */
#include "base/dump.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "base/error.h"
#include "base/text.h"

namespace tormelix::sys {
namespace {

std::string quoted(std::string_view text) {
  std::string out = "\"";
  // The byte has to be unsigned: as a negative char, a byte of UTF-8 text would count as below the
  // space and be escaped.
  for (const unsigned char byte : text) {
    if (byte == '"' || byte == '\\' || byte == '\n') {
      out += {'\\', static_cast<char>(byte)};
    } else if (byte < ' ' || byte == 127) {
      // Three decimal digits, so that a digit after it is not read as part of the code: a tab
      // gives \009.
      out += fmt::format("\\{:03}", byte);
    } else {
      out += static_cast<char>(byte);
    }
  }
  return out + '"';
}

std::string valueText(const Value& value) {
  if (value.IsString()) return quoted(value.AsString());
  return value.IsTable() ? fmt::format("<{}>", PlainText(value)) : PlainText(value);
}

// Numbers by value, then texts by their bytes.
bool keyBefore(const Value& a, const Value& b) {
  if (a.IsNumber() && b.IsNumber()) return a.AsNumber() < b.AsNumber();
  return a.IsNumber() != b.IsNumber() ? a.IsNumber() : PlainText(a) < PlainText(b);
}

template <class Write>
std::string dumpEntries(const Value& table, bool isInOrder, Write write) {
  Value::Map entries = EntriesOf(table);
  // Sorts the copy that EntriesOf made, so the table keeps its own order.
  if (isInOrder) std::ranges::stable_sort(entries, keyBefore, &Value::Map::value_type::first);
  std::string out = "{";
  for (const auto& [key, entry] : entries) {
    // Dump uses this function for both of its levels, so the two names are left out of inner
    // tables too.
    if (key != "__timers" && key != "__tmp") out += fmt::format("[{}] = {}, ", PlainText(key), write(entry));
  }
  return out + '}';
}

// hp_2 can stand bare, while 2hp, an empty text or one beyond ASCII is put in brackets and quotes.
bool isBareKey(const Value& key) {
  if (!key.IsString() || key.AsString().empty() || std::isdigit(static_cast<unsigned char>(key.AsString()[0])))
    return false;
  return std::ranges::all_of(key.AsString(),
                             [](unsigned char byte) { return (byte < 0x80 && std::isalnum(byte)) || byte == '_'; });
}

std::string dumpBlock(const Value& value, std::string_view lineBreak, int depth) {
  if (!value.IsTable()) return valueText(value);
  // The Error ends the whole recursion, and BDump returns its message in place of the text built
  // so far.
  Assert(depth < Value::kMaxDepth, "sys.dump too deep:");
  const std::string indent(2 * depth, ' ');
  std::string out = fmt::format("{{{}", lineBreak);
  for (const auto& [key, entry] : EntriesOf(value)) {
    const std::string name =
        isBareKey(key) ? key.AsString() : fmt::format("[{}]", dumpBlock(key, lineBreak, depth + 1));
    out += fmt::format("{}  {} = {},{}", indent, name, dumpBlock(entry, lineBreak, depth + 1), lineBreak);
  }
  return out + indent + '}';
}

}  // namespace

std::string PlainText(const Value& value) {
  if (value.IsString()) return value.AsString();
  if (value.IsNumber()) return NumberText(value.AsNumber());
  if (value.IsBoolean()) return value.AsBool() ? "true" : "false";
  return value.IsNil() ? "nil" : fmt::format("{}: {}", value.KindName(), fmt::ptr(&value));
}

Value::Map EntriesOf(const Value& table) {
  if (table.IsMap()) return table.AsMap();
  Value::Map entries;
  // The size is read before the entry is added, so the keys run from 1.
  for (const Value& element : table.AsArray()) entries.emplace_back(entries.size() + 1, element);
  return entries;
}

std::string Repr(const Value& value) {
  if (!value.IsTable()) return valueText(value);
  std::string out = "{";
  size_t nextPosition = 1;
  for (const auto& [key, entry] : EntriesOf(value)) {
    // Keys that continue the count 1, 2, 3 as they are met are not written out. Keys 1, 2 and 4
    // with the texts a, b and c give {"a","b",[4] = "c", }.
    const bool inListPart = key == Value(nextPosition);
    nextPosition += inListPart;
    out += inListPart ? valueText(entry) + ',' : fmt::format("[{}] = {}, ", valueText(key), valueText(entry));
  }
  return out + '}';
}

std::string Dump(const Value& value, bool isInOrder) {
  if (!value.IsTable()) return valueText(value);
  return dumpEntries(value, isInOrder, [&](const Value& entry) {
    // PlainText makes the inner level differ from the outer one: its texts have no quotes, and its
    // tables are not opened.
    return entry.IsTable() ? dumpEntries(entry, isInOrder, PlainText) : valueText(entry);
  });
}

std::string BDump(const Value& value, bool forPrint) {
  try {
    return dumpBlock(value, forPrint ? "\n" : "#r", 0);
  } catch (const Error& tooDeep) {
    return tooDeep.what();
  }
}

}  // namespace tormelix::sys
