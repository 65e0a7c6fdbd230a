/*
 * Gives formulas their built-in functions and the checked reads by which those functions take
 * their arguments. The parser looks an entry up by name and uses its argument counts and
 * vocabularies. At run time the interpreter wraps the evaluated arguments in a Call and hands it
 * to the entry. A read of the wrong kind throws an error that names the function and the argument.
 */
#include "content/formula/functions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/error.h"
#include "content/formula/host.h"
#include "content/growth_curve.h"

namespace tormelix::formula {
namespace {

constexpr Vocabulary kAttributes{"an attribute", kEnumNames<Attribute>};
constexpr Vocabulary kTags{"a buff tag", kEnumNames<BuffTag>};

// Tables are written in decimals, which doubles only come close to: 2.63 * 100 can fall just short of 263. The slack
// is some dozens of rounding errors wide, and far less than any fraction that such decimals really leave.
Datum floorAsDecimal(const Call& call) {
  // Relative above 1 and absolute below it. Near 263 the slack is 2.63e-12, so 262.9999999999999
  // gives 263 while 262.99 gives 262.
  constexpr double kSlack = 1e-14;
  const double x = call.Number(0);
  const double nearest = std::round(x);
  return std::abs(x - nearest) <= kSlack * std::max(1.0, std::abs(x)) ? nearest : std::floor(x);
}

Datum growthCurveAt(const Call& call) {
  const FormulaRecord& list = *call.RecordAt(1);
  // The 1 blames the second argument, so the error shows the whole record and not just the bad
  // entry.
  const auto number = [&](const FormulaRecord& record, size_t position) {
    return call.NumberWithin(1, record.At(position));
  };
  GrowthCurve curve{.base = number(list, 1), .multiplier = number(list, 2), .segments = {}};
  // subspan(2) is undefined on a list of fewer than two entries, so the base and the multiplier
  // must have been read before this loop.
  for (const Datum& entry : std::span(list.Positional()).subspan(2)) {
    if (!entry.IfRecord()) throw Error("a segment of a growth curve must be a record, not " + entry.ToString());
    const FormulaRecord& segment = **entry.IfRecord();
    curve.segments.push_back({number(segment, 1), number(segment, 2), number(segment, 3), number(segment, 4)});
  }
  return piecewiseFunction(call.Number(0), curve);
}

// An absent unit gives an absent result, not an error. A third argument left out reaches the unit
// as no origin.
Datum get(const Call& call) {
  return call.Has(0) ? call.Unit(0).ReadBuffed(call.Word<Attribute>(1), call.OptionalNumber(2)) : std::nullopt;
}

Datum getb(const Call& call) { return call.Has(0) ? call.Unit(0).ReadPlain(call.Word<Attribute>(1)) : std::nullopt; }

Datum checkTag(const Call& call) { return call.Has(0) && call.Unit(0).CarriesTag(call.Word<BuffTag>(1)); }

// An absent rate gives false before the host is asked for, so that case does not throw outside a
// battle either.
Datum getBoolByRate(const Call& call) { return call.Has(0) && call.Host().GetBoolByRate(call.Number(0)); }
// This and the two race queries do not test for absence first: an absent unit is an error here.
Datum getHeroAlive(const Call& call) { return call.Host().GetHeroAlive(call.Unit(0)); }
Datum getRaceExist(const Call& call) { return call.Host().GetRaceExist(call.Unit(0), call.Whole(1)); }
Datum getEnemyRaceExist(const Call& call) { return call.Host().GetEnemyRaceExist(call.Unit(0), call.Whole(1)); }

// The nullptr after a function is its empty `act`. The braces go by argument: {nullptr, &kTags}
// leaves the first as it is and turns the second from a word into a number.
constexpr Function functionList[] = {
    {"floor", 1, 1, floorAsDecimal},
    {"min", 2, 2, [](const Call& call) -> Datum { return std::min(call.Number(0), call.Number(1)); }},
    {"max", 2, 2, [](const Call& call) -> Datum { return std::max(call.Number(0), call.Number(1)); }},
    {"get", 2, 3, get, nullptr, {nullptr, &kAttributes}},
    {"getb", 2, 2, getb, nullptr, {nullptr, &kAttributes}},
    {"checkTag", 2, 2, checkTag, nullptr, {nullptr, &kTags}},
    {"piecewiseFunction", 2, 2, growthCurveAt},
    {"getBoolByRate", 1, 1, getBoolByRate},
    {"getHeroAlive", 1, 1, getHeroAlive},
    {"getRaceExist", 2, 2, getRaceExist},
    {"getEnemyRaceExist", 2, 2, getEnemyRaceExist},
};

}  // namespace

const Function* FindFunction(std::string_view name) {
  const auto found = std::ranges::find(functionList, name, &Function::name);
  return found == std::end(functionList) ? nullptr : found;
}

std::optional<int> ToWhole(double number) {
  // NaN fails the first test, as it differs from itself; infinity fails the second. The cast would
  // be undefined for either.
  if (number != std::floor(number) || std::abs(number) > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(number);
}

// The outer optional tells an unknown word from an absent one. The result is the word's place in
// the list, so the list must follow the enumerators from 0.
std::optional<Datum> Vocabulary::Resolve(const Datum& word) const {
  if (word.IsAbsent()) return Datum();
  const auto found = word.IfText() ? std::ranges::find(words, *word.IfText()) : words.end();
  if (found == words.end()) return std::nullopt;
  return Datum(static_cast<int>(found - words.begin()));
}

std::string Vocabulary::Complaint(const Datum& word) const {
  return fmt::format("{} is not {}", word.ToString(), what);
}

FormulaHost& Call::Host() const {
  if (!host_) throw Error(fmt::format("{} works only in a battle", name_));
  return *host_;
}

double Call::Number(size_t i) const {
  if (const double* number = arguments_[i].IfNumber()) return *number;
  fail(i, "a number");
}

int Call::Whole(size_t i) const {
  // A text fails inside Number as no number; 2.5 gets past that and fails here.
  if (const std::optional<int> whole = ToWhole(Number(i))) return *whole;
  fail(i, "a whole number");
}

const std::string& Call::Text(size_t i) const {
  if (const std::string* text = arguments_[i].IfText()) return *text;
  fail(i, "a text");
}

const SharedRecord& Call::RecordAt(size_t i) const {
  if (const SharedRecord* record = arguments_[i].IfRecord()) return *record;
  fail(i, "a record");
}

FormulaSubject& Call::Unit(size_t i) const {
  if (FormulaSubject* unit = arguments_[i].IfUnit()) return *unit;
  fail(i, "a unit");
}

double Call::NumberWithin(size_t i, const Datum& entry) const {
  if (const double* number = entry.IfNumber()) return *number;
  fail(i, "a complete record of numbers");
}

// Arguments count from 0 in code but from 1 in messages.
void Call::fail(size_t i, std::string_view expected) const {
  throw Error(fmt::format("argument {} of {} must be {}, not {}", i + 1, name_, expected, arguments_[i].ToString()));
}

}  // namespace tormelix::formula
