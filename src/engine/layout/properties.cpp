/*
 * Turns the raw values of an element's properties into typed ones. Most getters pass a key and a
 * parser to get, which looks the property up through find and reports the place in the source when
 * the parser yields nothing. An absent or null property is no error and gives an empty result, so
 * defaults are left to the caller. Along the way find notes the keys it comes across, and
 * CheckAllRead compares these with the element's own, so it has to run after the getters.
 */
#include "engine/layout/properties.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/text.h"
#include "engine/resources.h"

namespace tormelix::engine {
namespace {

// Within the range of a 32-bit int, so the cast in GetInteger keeps the value.
constexpr double kLargestNumber = 1e9;

std::optional<double> parseBounded(const Value& value) {
  if (!value.IsNumber() || std::abs(value.AsNumber()) > kLargestNumber) return {};
  return value.AsNumber();
}

// One number counts as a list of one. Anything else that is no list of numbers gives an empty list.
std::vector<double> parseNumbers(const Value& value) {
  std::vector<double> numbers;
  for (const Value& element : value.IsArray() ? value.AsArray() : Value::Array{value}) {
    const std::optional<double> number = parseBounded(element);
    // One bad entry spoils the whole list: [10, "x"] comes out empty, not as the single number 10,
    // and the callers' checks of the count then refuse it.
    if (!number) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

std::optional<Vec2> parsePair(const Value& value) {
  const std::vector<double> numbers = parseNumbers(value);
  // This also keeps front and back off an empty list. With one number both are the same entry, so
  // 2 becomes (2, 2).
  if (numbers.size() != 1 && numbers.size() != 2) return {};
  return Vec2{numbers.front(), numbers.back()};
}

std::optional<Insets> parseInsets(const Value& value) {
  // One or two numbers repeat across the four sides: 5 gives 5, 5, 5, 5 and [10, 4] gives 10, 4,
  // 10, 4. Three numbers fit neither form and fail.
  if (const std::optional<Vec2> pair = parsePair(value)) return Insets{pair->x, pair->y, pair->x, pair->y};
  const std::vector<double> numbers = parseNumbers(value);
  if (numbers.size() != 4) return {};
  return Insets{numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::optional<Color> parseHexColor(const Value& value) {
  if (!value.IsString()) return {};
  // "#rrggbb" is made opaque by adding the alpha, so one form is left to parse.
  const std::string digits = value.AsString().size() == 7 ? value.AsString() + "ff" : value.AsString();
  if (digits.size() != 9 || digits.front() != '#') return {};
  const char* end = digits.data() + digits.size();
  uint32_t bits = 0;
  // Eight hex digits just fit 32 bits, so overflow cannot happen. Parsing stops at the first
  // character that is no hex digit, and stopping short of the end means a malformed colour.
  // "#ff8000" gives 255, 128, 0 and alpha 255.
  if (std::from_chars(digits.data() + 1, end, bits, 16).ptr != end) return {};
  return Color::Of(bits >> 24, bits >> 16 & 255, bits >> 8 & 255, bits & 255);
}

std::optional<Length> parseLength(const Value& value) {
  if (const std::optional<double> number = parseBounded(value)) return Length{0, *number};
  if (!value.IsString()) return {};
  // The percent sign parts the share from the amount, and a plus is dropped: "50%+10" becomes "50"
  // and "10", which is 160 in a parent of 300. With no percent sign the one part is the amount and
  // the share is 0.
  const std::vector<std::string> parts = Split(ReplaceAll(value.AsString(), "+", ""), "%", 1);
  if (parts.empty()) return {};
  const std::optional<double> percent = parts.size() == 2 ? ParseNumber(parts.front()) : 0;
  const std::optional<double> amount = parts.back().empty() ? 0 : ParseNumber(parts.back());
  if (!percent || !amount) return {};
  return Length{*percent / 100, *amount};
}

std::optional<Vec2> parsePlace(std::string_view word) {
  // Fractions of the box from its bottom left corner, with y upwards, so the top has y 1.
  constexpr std::pair<std::string_view, Vec2> kPlaces[] = {
      {"top-left", {0, 1}},    {"top", {0.5, 1}},      {"top-right", {1, 1}},
      {"left", {0, 0.5}},      {"center", {0.5, 0.5}}, {"right", {1, 0.5}},
      {"bottom-left", {0, 0}}, {"bottom", {0.5, 0}},   {"bottom-right", {1, 0}}};
  for (const auto& [name, place] : kPlaces) {
    if (name == word) return place;
  }
  return {};
}

std::optional<Placement> parsePlacement(const Value& value) {
  if (!value.IsString()) return {};
  std::vector<std::string> words = QSplit(value.AsString(), ' ');
  // A place alone gets two zero distances; a place with just one distance is refused. As spaces
  // part the words, a length such as "100%-40" must be written without any.
  if (words.size() == 1) words.resize(3, "0");
  if (words.size() != 3) return {};
  const std::optional<Vec2> place = parsePlace(words[0]);
  const std::optional<Length> x = parseLength(words[1]);
  const std::optional<Length> y = parseLength(words[2]);
  if (!place || !x || !y) return {};
  return Placement{*place, *x, *y};
}

}  // namespace

const Element::Property* Properties::find(std::string_view key) {
  const auto& all = element_.properties;
  // Searches from the back, so of several properties with one key the last wins.
  const auto last = std::ranges::find(all.rbegin(), all.rend(), key, &Element::Property::key);
  if (last == all.rend()) return nullptr;
  read_.insert(last->key);
  // A null counts as read but absent, so a later null hides an earlier value of the same key and
  // the default applies.
  return last->value.IsNil() ? nullptr : &*last;
}

template <class Parse>
auto Properties::get(std::string_view key, std::string_view expected, Parse parse) -> decltype(parse(Value())) {
  const Element::Property* property = find(key);
  if (!property) return {};
  auto parsed = parse(property->value);
  // Reject does not return, so an empty result from here always means that the property is absent
  // or null.
  if (!parsed) Reject(key, fmt::format("expected {}", expected));
  return parsed;
}

void Properties::Reject(std::string_view key, std::string_view problem) {
  // Points at the property itself, or at the element when the property is absent or null.
  const Element::Property* property = find(key);
  (property ? property->place : element_.place).Fail(fmt::format("{} of \"{}\": {}", key, element_.name, problem));
}

void Properties::CheckAllRead() const {
  for (const Element::Property& property : element_.properties) {
    // Properties that came from a style are exempt, so a style may hold keys that this kind of
    // node does not use.
    if (property.fromStyle || read_.contains(property.key)) continue;
    property.place.Fail(
        fmt::format("the {} \"{}\" has no property \"{}\"", element_.kind, element_.name, property.key));
  }
}

std::optional<bool> Properties::GetFlag(std::string_view key) {
  return get(key, "true or false", [](const Value& value) -> std::optional<bool> {
    if (!value.IsBoolean()) return {};
    return value.AsBool();
  });
}

std::optional<double> Properties::GetNumber(std::string_view key) { return get(key, "a number", parseBounded); }

std::optional<int> Properties::GetInteger(std::string_view key) {
  return get(key, "a whole number", [](const Value& value) -> std::optional<int> {
    if (!value.IsInt() || !parseBounded(value)) return {};
    return static_cast<int>(value.AsInt());
  });
}

std::optional<std::string> Properties::GetText(std::string_view key) {
  return get(key, "a text", [](const Value& value) -> std::optional<std::string> {
    // A bare number is taken as text too, so 12 need not be quoted.
    if (value.IsNumber()) return NumberText(value.AsNumber());
    if (value.IsString()) return value.AsString();
    return {};
  });
}

std::optional<Color> Properties::GetColor(std::string_view key) {
  return get(key, "#rrggbb, #rrggbbaa or a colour of the theme", [this](const Value& value) {
    // A name in the theme goes before the hex form. What the theme holds is parsed as hex alone,
    // so one theme colour cannot refer to another by name.
    const Value* named = value.IsString() ? theme_.Find("colors", value.AsString()) : nullptr;
    return parseHexColor(named ? *named : value);
  });
}

std::optional<Vec2> Properties::GetPair(std::string_view key) { return get(key, "a number or [x, y]", parsePair); }

std::optional<Vec2> Properties::GetAnchor(std::string_view key) {
  return get(key, "a place or [x, y]",
             [](const Value& value) { return value.IsString() ? parsePlace(value.AsString()) : parsePair(value); });
}

std::optional<Insets> Properties::GetInsets(std::string_view key) {
  return get(key, "one, two or four numbers", parseInsets);
}

Insets Properties::GetSlice(std::string_view key, std::string_view image) {
  // The element's own slice wins; the theme is asked only when there is none.
  if (const std::optional<Insets> given = GetInsets(key)) return *given;
  const Value* slices = theme_.root.Find("slices");
  if (!slices || !slices->IsMap()) return {};
  for (const auto& [path, value] : slices->AsMap()) {
    // Both names go through KeyOf, so spellings that it maps to one key match.
    if (Resources::KeyOf(path.AsString()) != Resources::KeyOf(image)) continue;
    if (const std::optional<Insets> slice = parseInsets(value)) return *slice;
    // A malformed theme entry comes to light when an image uses it, and the message names the
    // theme's line, not the layout's.
    SourcePlace{theme_.file, value.Line()}.Fail("slices: expected one, two or four numbers");
  }
  return {};
}

std::optional<Placement> Properties::GetPlacement(std::string_view key) {
  return get(key, "a place, such as \"top\" or \"top-left 20 10\"", parsePlacement);
}

std::optional<Align> Properties::GetAlign(std::string_view key) {
  using enum Align;
  // The words of both axes map to the same three values, so "top" and "left" are interchangeable
  // here.
  return GetChoice<Align>(key, {{"left", Start}, {"top", Start}, {"center", Center}, {"right", End}, {"bottom", End}});
}

LooseSize Properties::GetSize(std::string_view key, Size parent) {
  const Element::Property* property = find(key);
  if (!property) return {};
  // A single value serves for both sides, each against its own parent length: "50%" in 400 by 300
  // gives 200 by 150.
  const Value::Array sides = property->value.IsArray() ? property->value.AsArray() : Value::Array(2, property->value);
  if (sides.size() != 2) Reject(key, "expected [width, height]");
  const auto side = [&](const Value& value, double parentLength) -> std::optional<double> {
    // An empty side leaves the choice to the caller, through LooseSize::Or.
    if (value == Value("auto")) return {};
    const std::optional<Length> length = parseLength(value);
    if (!length) Reject(key, "expected numbers, percentages such as \"100%-40\", or \"auto\"");
    // A length may come out negative, as "100%-40" does in a parent of 30; the side is then 0.
    return std::max(length->Of(parentLength), 0.0);
  };
  return {side(sides[0], parent.width), side(sides[1], parent.height)};
}

}  // namespace tormelix::engine
