/*
 * Decodes and checks the rows of the skill sheets, then turns a row's formulas into numbers, buff
 * parameters and display text. The evaluations share one pattern: a SkillScope becomes an ordered
 * array of locals, and the evaluator runs the formula over it. Buff parameters and descriptions
 * both pass through withGrade, so a text can show `grade` beside the formula's own fields. Rows
 * get their ids from the sheet's keys, only after the whole table is decoded.
 */
#include "content/tables/skill_table.h"

#include <fmt/format.h>

#include <cmath>

#include "content/formula/evaluator.h"
#include "content/tables/row_decoding.h"

namespace tormelix {
namespace {

constexpr int kDefaultVirtualSkill = 0;

// In the order of `kSkillLocals`.
std::array<Datum, 3> localsOf(const SkillScope& scope) { return {scope.grade, scope.caster, scope.delegator}; }

Datum run(const SkillFormula& formula, const SkillScope& scope) {
  auto locals = localsOf(scope);
  return scope.evaluator.Run(formula, locals, scope.host);
}

// Builds a new record and leaves the result as it was. A result that is no record contributes
// nothing, so `grade` then stands alone.
FormulaRecord withGrade(const Datum& result, int grade) {
  FormulaRecord param;
  if (const SharedRecord* record = result.IfRecord()) {
    // Leaves room for what every cast adds.
    param.Reserve((*record)->Fields().size() + 2);
    param.Merge(**record);
  }
  param.Set("grade", grade);
  return param;
}

// A key that parses as an integer is a position in the record, any other a field name. Numbers are
// rounded to three decimals and shed trailing zeros: 0.12345 becomes floor(123.95) / 1000 and
// prints as 0.123, while 3.0 prints as 3. A value that is neither number nor text gives nothing.
std::optional<std::string> placeholderText(const FormulaRecord& param, std::string_view key) {
  const std::optional<int64_t> position = ParseInt(key);
  const Datum& value = position ? param.At(static_cast<size_t>(*position)) : param.Get(key);
  if (const double* number = value.IfNumber()) return fmt::format("{:.10g}", std::floor(*number * 1000 + 0.5) / 1000);
  if (const std::string* text = value.IfText()) return *text;
  return std::nullopt;
}

std::string fillPlaceholders(std::string_view text, const FormulaRecord& param) {
  std::string filled;
  while (true) {
    const size_t open = text.find("${");
    // With no "${" left, `open` is npos and this search gives npos too, so the one test below ends
    // the loop both then and at an unclosed placeholder.
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos) return filled.append(text);
    const std::optional<std::string> value = placeholderText(param, text.substr(open + 2, close - open - 2));
    // In "Deals ${dmg}!" with dmg 12.5, `open` is 6 and `close` 11: "Deals " and "12.5" are
    // appended and "!" remains. Without a value the placeholder is copied whole. Inserted text is
    // not searched again.
    filled.append(text.substr(0, value ? open : close + 1)).append(value.value_or(""));
    text.remove_prefix(close + 1);
  }
}

// Fits only enums whose values run without a gap from 0, which is what `Enum{}` gives.
template <class Enum>
bool isUpTo(Enum value, Enum last) {
  return value >= Enum{} && value <= last;
}

}  // namespace

bool SkillRow::DecodeFrom(const Value& value, Decoder& decoder) {
  // A row without a bullet may carry an empty BulletCurveType, which names no curve.
  if (const Value* curve = value.Find("BulletCurveType"); curve && curve->IsString() && curve->AsString().empty()) {
    // The value is const, so a copy takes the change. Its curve is no longer an empty string, so
    // the second call goes on to DecodeRow.
    Value withoutCurve = value;
    withoutCurve.Set("BulletCurveType", Value());
    return DecodeFrom(withoutCurve, decoder);
  }
  return DecodeRow(value, decoder, *this,
                   {"SkillType", "CooldownTime", "Camp", "LandAir", "RaceTarget", "IncludeHero", "IncludeMe",
                    "IncludeDelegator", "Region", "Target"});
}

void SkillRow::Validate() const {
  Assert(isUpTo(Camp, TargetCamp::CAMP_BOTH), "Camp must be 0, 1 or 2");
  Assert(isUpTo(LandAir, TargetFloor::Both), "LandAir must be 0, 1 or 2");
  Assert(isUpTo(IncludeHero, HeroFilter::Any), "IncludeHero must be 0, 1 or 2");
  // Checked one way only: a curve without a BulletTarget passes.
  Assert(!BulletTarget || BulletCurveType, "BulletTarget needs a BulletCurveType");
}

double SkillRow::EvaluateCooldownTime(const SkillScope& scope) const {
  return NumberResult(CooldownTime, run(CooldownTime, scope));
}

double SkillRow::EvaluateCostMp(const SkillScope& scope) const {
  return CostMp ? NumberResult(CostMp, run(CostMp, scope)) : 0;
}

FormulaRecord SkillRow::EvaluateBuffParam(const SkillScope& scope) const {
  const Datum result = run(BuffParam, scope);
  // Only a formula that is there must give a record; without one the parameters may be just
  // `grade`.
  if (BuffParam && !result.IfRecord()) FailResult(BuffParam, result, "a record");
  return withGrade(result, scope.grade);
}

bool SkillRow::EvaluateTriggerType(const SkillScope& scope, FormulaSubject* target, SharedRecord param) const {
  if (!TriggerType) return true;
  // Must keep the order of `kTriggerLocals`, which adds the target and `param` after the three
  // that localsOf gives.
  Datum locals[] = {scope.grade, scope.caster, scope.delegator, target, std::move(param)};
  return scope.evaluator.Run(TriggerType, locals, scope.host).Holds();
}

std::string SkillRow::Describe(const SkillScope& scope) const {
  if (Desc.find("${") == std::string::npos) return Desc;
  if (scope.caster) return fillPlaceholders(Desc, EvaluateBuffParam(scope));
  auto locals = localsOf(scope);
  // With no caster, the formula is evaluated only as far as it can be, without the host and
  // without insisting on a record.
  return fillPlaceholders(Desc, withGrade(scope.evaluator.RunPartially(BuffParam, locals), scope.grade));
}

std::optional<double> VirtualSkillRow::GetAttr(Attribute attribute) const {
  switch (attribute) {
    case Attribute::Attack: return Attack;
    case Attribute::BlackTime: return BlackTime;
    case Attribute::CharRace: return static_cast<int>(CharRace);
    case Attribute::CriticalRate: return CriticalRate;
    case Attribute::CriticalCoef: return CriticalCoef;
    case Attribute::RaceAttAddRoraved: return RaceAttAddRoraved;
    case Attribute::RaceAttAddRuradu: return RaceAttAddRuradu;
    case Attribute::RaceAttAddVira: return RaceAttAddVira;
    default: return std::nullopt;
  }
}

void VirtualSkillRow::Validate() const { Assert(isUpTo(CharRace, Race::CHAR_RACE_RORAVED), "CharRace must be 0 to 3"); }

SkillTable SkillTable::Load(const TableFile& file) {
  auto table = DecodeAs<SkillTable>(file.root, file.name);
  // The id is no decoded column, so it is copied from the key; `row` must be a reference for that
  // to reach the table.
  for (auto& [id, row] : table.Skill) row.id = id;
  return table;
}

void SkillTable::Validate() const {
  // GetVirtualSkillInfoByType falls back on this row with `At`, so it has to exist.
  Assert(VirtualSkill.contains(kDefaultVirtualSkill), "VirtualSkill lacks its default row 0");
}

const VirtualSkillRow& SkillTable::GetVirtualSkillInfoByType(int skillId) const {
  const VirtualSkillRow* own = VirtualSkill.Find(skillId);
  return own ? *own : VirtualSkill.At(kDefaultVirtualSkill);
}

}  // namespace tormelix
