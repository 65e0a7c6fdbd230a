/*
 * Turns a list, or a map keyed 1 to n in whatever order, into pointers to its elements, which
 * point into `value` and so must not outlive it.
 */
#include "base/codec.h"

namespace tormelix::codec {

std::optional<std::vector<const Value*>> ElementsOf(const Value& value) {
  std::vector<const Value*> elements;
  if (value.IsArray()) {
    elements.reserve(value.AsArray().size());
    for (const Value& element : value.AsArray()) elements.push_back(&element);
    return elements;
  }
  if (!value.IsMap()) return std::nullopt;
  elements.resize(value.AsMap().size());
  for (const auto& [key, element] : value.AsMap()) {
    const int64_t position = key.IsInt() ? key.AsInt() : key.IsString() ? ParseInt(key.AsString()).value_or(0) : 0;
    // With n entries, keys within 1 to n and no slot taken twice, no slot is left null.
    if (position < 1 || position > std::ssize(elements) || elements[position - 1]) return std::nullopt;
    elements[position - 1] = &element;
  }
  return elements;
}

}  // namespace tormelix::codec
