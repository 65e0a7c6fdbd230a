// The functions and verbs that formulas can call, and how they receive their arguments.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/fields.h"
#include "content/formula/datum.h"

namespace tormelix {
class FormulaHost;
}

namespace tormelix::formula {

inline constexpr size_t kMaxArguments = 6;

// The number as an int, when it is exactly one.
std::optional<int> ToWhole(double number);

// A closed set of words, such as the attribute names. An argument from one arrives as the number of its enumerator.
struct Vocabulary {
  std::string_view what;
  std::span<const std::string_view> words;

  // Absent stays absent; anything else that is not one of the words gives nothing.
  std::optional<Datum> Resolve(const Datum& word) const;
  std::string Complaint(const Datum& word) const;
};

// The arguments of one call, counted from 0. Reading one as a kind that it is not throws.
class Call {
 public:
  Call(std::string_view name, std::span<const Datum, kMaxArguments> arguments, FormulaHost* host)
      : name_(name), arguments_(arguments), host_(host) {}

  FormulaHost& Host() const;

  bool Has(size_t i) const { return !arguments_[i].IsAbsent(); }
  bool Flag(size_t i) const { return arguments_[i].Holds(); }
  double Number(size_t i) const;
  int Whole(size_t i) const;
  const std::string& Text(size_t i) const;
  const SharedRecord& RecordAt(size_t i) const;
  FormulaSubject& Unit(size_t i) const;
  template <typename Enum>
  Enum Word(size_t i) const {
    if (!Has(i)) fail(i, "a word");
    return static_cast<Enum>(Whole(i));
  }

  std::optional<double> OptionalNumber(size_t i) const { return Has(i) ? std::optional(Number(i)) : std::nullopt; }
  std::optional<int> OptionalWhole(size_t i) const { return Has(i) ? std::optional(Whole(i)) : std::nullopt; }
  std::string OptionalText(size_t i) const { return Has(i) ? Text(i) : std::string(); }
  SharedRecord OptionalRecord(size_t i) const { return Has(i) ? RecordAt(i) : nullptr; }
  FormulaSubject* OptionalUnit(size_t i) const { return Has(i) ? &Unit(i) : nullptr; }
  template <typename Enum>
  Enum WordOr(size_t i, Enum fallback) const {
    return Has(i) ? Word<Enum>(i) : fallback;
  }

  // A number inside argument `i`, which is a record.
  double NumberWithin(size_t i, const Datum& entry) const;

 private:
  [[noreturn]] void fail(size_t i, std::string_view expected) const;

  std::string_view name_;
  std::span<const Datum, kMaxArguments> arguments_;
  FormulaHost* host_;
};

struct Function {
  std::string_view name;
  size_t least = 0;
  size_t most = 0;
  // One of the two is set. A verb has no result of its own: it gives true.
  Datum (*compute)(const Call&) = nullptr;
  void (*act)(const Call&) = nullptr;
  std::array<const Vocabulary*, kMaxArguments> vocabularies{};
};

const Function* FindFunction(std::string_view name);
const Function* FindVerb(std::string_view name);

}  // namespace tormelix::formula
