/*
 * Loads the buffs and prepares them so that meeting buffs can be compared without going through
 * the rules again. Load gives each row its id, its type row, its key and two masks of the rules it
 * fits; FindAction then only intersects masks. The Evaluate methods run a row's formulas over a
 * BuffScope and turn the results into numbers.
 */
#include "content/tables/buff_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <set>

#include "content/formula/evaluator.h"
#include "content/tables/row_decoding.h"

namespace tormelix {
namespace {

// Each rule takes one bit of a row's masks, so their width is the limit.
constexpr size_t kMaxRules = std::numeric_limits<decltype(BuffRow::incomeRules)>::digits;

Datum run(const Formula& formula, const BuffScope& scope) {
  // A formula that the row lacks gives a default Datum without reaching the evaluator, so a
  // missing callback does nothing.
  if (!formula) return {};
  // In the order of `kBuffLocals`.
  Datum locals[] = {scope.caster, scope.target, scope.delegator,
                    scope.skillData ? Datum(scope.skillData) : Datum(FormulaRecord())};
  return scope.evaluator.Run(formula, locals, scope.host);
}

double runForNumber(const Formula& formula, const BuffScope& scope) {
  return NumberResult(formula, run(formula, scope));
}

bool fits(const BuffTest& test, const BuffRow& row) {
  const BuffTag* tag = std::get_if<BuffTag>(&test);
  return tag ? row.CheckTag(*tag) : std::get<int>(test) == row.id;
}

void linkType(BuffRow& row, const BuffTable& table, const std::string& fileName) {
  // The pointer leads into this table's own Type sheet. A copy of the table would copy the pointer
  // as it is, still leading into the first table's sheet.
  row.typeRow = table.Type.Find(row.Type);
  if (!row.typeRow) {
    // A row stands on one line, which its formulas remember.
    throw Error(
        fmt::format("{}:{}: Detail.{}.Type: unknown name \"{}\"", fileName, row.Count.Place().line, row.id, row.Type));
  }
  // Buffs of different types share a key when their mode and attribute agree; the type counts only
  // without an attribute.
  row.key = fmt::format("{}#{}", NameOf(row.typeRow->Mode), row.Attribute ? NameOf(*row.Attribute) : row.Type);
}

void fitRules(BuffRow& row, const BuffTable& table) {
  for (uint64_t bit = 1; const auto& [index, rule] : table.Rule) {
    if (fits(rule.Income, row)) row.incomeRules |= bit;
    if (fits(rule.Origin, row)) row.originRules |= bit;
    // The bit moves on even when nothing fits, so its place is always the rule's position in the
    // sheet, which FindAction counts on.
    bit <<= 1;
  }
}

void orderKeys(BuffTable& table) {
  // The views point into the rows' keys, so no key may change while the set is in use. Rows with
  // equal keys get the same place.
  std::set<std::string_view> keys;
  for (const auto& [id, row] : table.Detail) keys.insert(row.key);
  for (auto& [id, row] : table.Detail) row.keyOrder = static_cast<int>(std::distance(keys.begin(), keys.find(row.key)));
}

}  // namespace

void BuffScope::Run(const BuffCallback& callback) const { run(callback, *this); }

bool BuffTypeRow::DecodeFrom(const Value& value, Decoder& decoder) {
  return DecodeRow(value, decoder, *this, {"Mode", "Modifier"});
}

double BuffTypeRow::Modify(Evaluator& evaluator, const BuffValue& buff, std::optional<double> current,
                           std::optional<double> origin) const {
  // In the order of `kModifierLocals`. The formula sees only the amount of the buff, not its two
  // flags.
  Datum locals[] = {buff.value, current, origin};
  return NumberResult(Modifier, evaluator.Run(Modifier, locals));
}

bool BuffRow::DecodeFrom(const Value& value, Decoder& decoder) {
  return DecodeRow(value, decoder, *this, {"Type", "ClearAfterStage", "Count", "Duration", "Interval", "Enabled"});
}

void BuffRow::Validate() const {
  Assert(Attribute.has_value() == static_cast<bool>(TypeData), "Attribute and TypeData go together");
}

bool BuffRow::CheckTag(BuffTag tag) const { return std::ranges::find(Tag, tag) != Tag.end(); }

double BuffRow::EvaluateEnabled(const BuffScope& scope) const {
  const Datum chance = run(Enabled, scope);
  return chance.IsAbsent() ? 0 : NumberResult(Enabled, chance);
}

BuffValue BuffRow::EvaluateTypeData(const BuffScope& scope) const {
  if (!TypeData) return {};
  const auto amount = [this](const Datum& first) {
    // A truth value counts as 1 or 0, which is how a status gets its value.
    return first.IfTruth() ? static_cast<double>(first.Holds()) : NumberResult(TypeData, first);
  };
  const Datum result = run(TypeData, scope);
  if (!result.IfRecord()) return {.value = amount(result)};
  const FormulaRecord& list = **result.IfRecord();
  // A record holds the amount at 1 and the flags by name; any other result leaves both flags
  // false.
  return {amount(list.At(1)), list.Get("TrueDamage").Holds(), list.Get("IgnoreDefence").Holds()};
}

double BuffRow::EvaluateCount(const BuffScope& scope) const { return runForNumber(Count, scope); }
double BuffRow::EvaluateDuration(const BuffScope& scope) const { return runForNumber(Duration, scope); }
double BuffRow::EvaluateInterval(const BuffScope& scope) const { return runForNumber(Interval, scope); }

bool BuffRuleRow::DecodeFrom(const Value& value, Decoder& decoder) {
  return DecodeRow(value, decoder, *this, {"Income", "Origin", "Action"});
}

BuffTable BuffTable::Load(const TableFile& file) {
  auto table = DecodeAs<BuffTable>(file.root, file.name);
  Assert(table.Rule.size() <= kMaxRules, fmt::format("{}: Rule: more than {} rows", file.name, kMaxRules));
  for (auto& [id, row] : table.Detail) {
    // Comes first, because fitRules compares the id with the rules' tests and linkType names it in
    // its error.
    row.id = id;
    linkType(row, table, file.name);
    fitRules(row, table);
  }
  // Needs the finished keys of all rows, so it cannot move into the loop.
  orderKeys(table);
  return table;
}

std::optional<RuleAction> BuffTable::FindAction(const BuffRow& incoming, const BuffRow& existing) const {
  // The lowest common bit is the first rule that fits both: masks 0110 and 1100 share 0100, which
  // gives 2, the third rule. Without a common bit the count is 64, never below the number of rules
  // that Load admits.
  const auto first = static_cast<size_t>(std::countr_zero(incoming.incomeRules & existing.originRules));
  // Also covers a buff that was attached before a reload took its rule away.
  if (first >= Rule.size()) return std::nullopt;
  return std::next(Rule.begin(), static_cast<std::ptrdiff_t>(first))->second.Action;
}

}  // namespace tormelix
