/*
 * Writes formula values as text, and looks up and changes the entries of records. Named fields sit
 * in a vector that is searched from the front, which keeps their order of insertion and suits a
 * handful of entries. Lookups return references, so a later Set, Append or Merge on the same
 * record can invalidate them.
 */
#include "content/formula/datum.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/formula/host.h"

namespace tormelix {
namespace {

// Get and At return references, so a missing entry needs an object that outlives the call.
const Datum kAbsent;

std::string recordToString(const FormulaRecord& record) {
  std::vector<std::string> entries;
  for (const Datum& value : record.Positional()) entries.push_back(value.ToString());
  for (const auto& [name, value] : record.Fields()) entries.push_back(name + ": " + value.ToString());
  return fmt::format("{{{}}}", fmt::join(entries, ", "));
}

}  // namespace

// Defined here because the header declares this constructor before FormulaRecord is a complete
// type.
Datum::Datum(FormulaRecord record) : value_(std::make_shared<const FormulaRecord>(std::move(record))) {}

std::string Datum::ToString() const {
  if (const bool* truth = IfTruth()) return *truth ? "true" : "false";
  if (const double* number = IfNumber()) return fmt::format("{}", *number);
  // The quotes tell the text '5' from the number 5.
  if (const std::string* text = IfText()) return "'" + *text + "'";
  if (const SharedRecord* record = IfRecord()) return recordToString(**record);
  if (const FormulaSubject* unit = IfUnit()) return "<" + unit->DescribeSubject() + ">";
  return "nil";
}

const Datum& FormulaRecord::Get(std::string_view name) const {
  const auto found = std::ranges::find(fields_, name, &Field::name);
  return found == fields_.end() ? kAbsent : found->value;
}

const Datum& FormulaRecord::At(size_t position) const {
  // Position 0 must be turned away first, since subtracting 1 from it would wrap around.
  return position >= 1 && position <= positional_.size() ? positional_[position - 1] : kAbsent;
}

void FormulaRecord::Set(std::string_view name, Datum value) {
  const auto found = std::ranges::find(fields_, name, &Field::name);
  if (found == fields_.end()) {
    fields_.push_back({std::string(name), std::move(value)});
  } else {
    found->value = std::move(value);
  }
}

void FormulaRecord::Merge(const FormulaRecord& other) {
  for (const auto& [name, value] : other.fields_) Set(name, value);
  // Grows but never shrinks: merging positions (9) into (1, 2, 3) gives (9, 2, 3).
  positional_.resize(std::max(positional_.size(), other.positional_.size()));
  std::ranges::copy(other.positional_, positional_.begin());
}

}  // namespace tormelix
