// The values that formulas compute with.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tormelix {

class FormulaSubject;
class FormulaRecord;

// Records are never changed once they are shared, so a chain of buffs can pass one along.
using SharedRecord = std::shared_ptr<const FormulaRecord>;

// Absent, a truth, a number, a text, a record or a unit.
class Datum {
 public:
  Datum() = default;
  Datum(bool truth) : value_(truth) {}
  Datum(double number) : value_(number) {}
  Datum(int number) : value_(static_cast<double>(number)) {}
  Datum(std::string text) : value_(std::move(text)) {}
  Datum(const char* text) : value_(std::string(text)) {}
  Datum(FormulaRecord record);
  // These three are absent when they are given nothing.
  Datum(std::optional<double> number) {
    if (number) value_ = *number;
  }
  Datum(SharedRecord record) {
    if (record) value_ = std::move(record);
  }
  Datum(FormulaSubject* unit) {
    if (unit) value_ = unit;
  }

  bool IsAbsent() const { return std::holds_alternative<std::monostate>(value_); }
  // What a condition makes of it: everything holds but absent and false.
  bool Holds() const {
    const bool* truth = IfTruth();
    return truth ? *truth : !IsAbsent();
  }

  // Each gives null for a datum of another kind.
  const bool* IfTruth() const { return std::get_if<bool>(&value_); }
  const double* IfNumber() const { return std::get_if<double>(&value_); }
  const std::string* IfText() const { return std::get_if<std::string>(&value_); }
  const SharedRecord* IfRecord() const { return std::get_if<SharedRecord>(&value_); }
  FormulaSubject* IfUnit() const {
    const auto* unit = std::get_if<FormulaSubject*>(&value_);
    return unit ? *unit : nullptr;
  }

  // The datum as a formula would write it, for errors and backtraces.
  std::string ToString() const;

  // Records and units are equal only to themselves.
  bool operator==(const Datum&) const = default;

 private:
  std::variant<std::monostate, bool, double, std::string, SharedRecord, FormulaSubject*> value_;
};

// A handful of named and positional values, such as the parameters that a skill hands to its buffs.
class FormulaRecord {
 public:
  struct Field {
    std::string name;
    Datum value;
  };

  FormulaRecord() = default;
  FormulaRecord(std::initializer_list<Field> fields) : fields_(fields) {}

  // Both give an absent datum for what the record lacks. Positions count from 1.
  const Datum& Get(std::string_view name) const;
  const Datum& At(size_t position) const;

  void Set(std::string_view name, Datum value);
  void Append(Datum value) { positional_.push_back(std::move(value)); }
  // Takes over every entry of `other`, replacing those of the same name or position.
  void Merge(const FormulaRecord& other);
  void Reserve(size_t fields) { fields_.reserve(fields); }

  const std::vector<Field>& Fields() const { return fields_; }
  const std::vector<Datum>& Positional() const { return positional_; }

 private:
  std::vector<Field> fields_;
  std::vector<Datum> positional_;
};

}  // namespace tormelix
