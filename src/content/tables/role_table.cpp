/*
 * Loads the role tables and answers questions about a role's attributes and skills. Growing
 * attributes and skill prices are written as an equation's name with its parameter, so the loader
 * resolves each name against the Equation sheet and stores a self-contained Growth. Role rows can
 * also build on earlier role rows, which makes the order of reading matter. The decoding helpers
 * rely on Reject and Expected not returning, since the lines after them use the checked value
 * straight away.
 */
#include "content/tables/role_table.h"

#include "content/tables/row_decoding.h"

namespace tormelix {
namespace {

using Equations = Sheet<std::string, EquationRow>;

// The form is [base, multiplier, segment, ...] with at least one segment, each a list of four
// numbers whose first is the segment's end.
GrowthCurve decodeCurve(const Value& value, Decoder& decoder) {
  if (!value.IsArray() || value.AsArray().size() < 3) decoder.Expected(value, "a growth curve");
  const Value::Array& parts = value.AsArray();
  GrowthCurve curve;
  Decode(parts[0], curve.base, decoder);
  Decode(parts[1], curve.multiplier, decoder);
  for (auto part = parts.begin() + 2; part != parts.end(); ++part) {
    std::array<double, 4> numbers{};
    Decode(*part, numbers, decoder);
    // Ends must rise strictly: after a segment ending at 10, another ending at 10 is rejected too.
    if (!curve.segments.empty() && numbers[0] <= curve.segments.back().end) decoder.Reject(*part, "ends must rise");
    curve.segments.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
  }
  return curve;
}

Growth decodeGrowth(const Value& value, const Equations& equations, Decoder& decoder) {
  if (!value.IsMap() || value.AsMap().size() != 1) decoder.Expected(value, "one equation with its parameter");
  const auto& [name, parameter] = value.AsMap().front();
  const EquationRow* row = equations.Find(name.AsString());
  if (!row) decoder.Reject(value, fmt::format("unknown equation \"{}\"", name.AsString()));

  Growth growth;
  growth.equation = row->Equation;
  // The equation decides how its parameter is read: as a whole curve or as a single constant.
  if (growth.equation.Curve) {
    growth.curve = decodeCurve(parameter, decoder);
  } else {
    Decode(parameter, growth.constant, decoder);
  }
  return growth;
}

RoleRow startingRow(const Value& value, const RoleTable& table, Decoder& decoder) {
  const Value* like = value.Find("Like");
  if (!like) return {};
  // The Role sheet is still being filled here, so only rows already read can be found. A row that
  // names itself or a later one is rejected, while a model may itself have been built from a
  // model.
  const RoleRow* model = like->IsInt() ? table.Role.Find(like->AsInt()) : nullptr;
  if (!model) decoder.Reject(value, "Like: names no earlier row");
  RoleRow row = *model;
  // A variant fights as its model does, but nobody summons it: its model's price would make it look summonable.
  row.SummonRequirement = {};
  return row;
}

RoleRow decodeRole(const Value& value, const RoleTable& table, Decoder& decoder) {
  if (!value.IsMap()) decoder.Expected(value, "a record");
  RoleRow row = startingRow(value, table, decoder);
  Value plainColumns = Value::Map();
  plainColumns.SetLine(value.Line());
  // Growth columns need the Equation sheet, which the generic decoder does not get, so they are
  // decoded here and the rest is gathered into a plain record. `Like` has done its work by now and
  // is dropped.
  for (const auto& [column, cell] : value.AsMap()) {
    const std::optional<Attribute> attribute = EnumFromName<Attribute>(column.AsString());
    if (const auto index = attribute ? DynaAttrIndex(*attribute) : std::nullopt) {
      const Decoder::Scope scope(decoder, column);
      row.growths[*index] = decodeGrowth(cell, table.Equation, decoder);
    } else if (column.AsString() != "Like") {
      plainColumns.AsMap().emplace_back(column, cell);
    }
  }
  // Decodes onto the row that startingRow returned, so the cells given here replace the model's
  // values.
  Decode(plainColumns, row, decoder);
  return row;
}

Growth decodePrice(const Value& value, const RoleTable& table, Decoder& decoder) {
  const Value* config = value.Find("EquationConfig");
  if (!config) decoder.Reject(value, "EquationConfig is missing");
  return decodeGrowth(*config, table.Equation, decoder);
}

// Calls `read` with the named sheet of the file, the decoder standing on it.
template <class Read>
void readSheet(const TableFile& file, const Value& name, Read read) {
  Decoder decoder(file.name);
  const Decoder::Scope scope(decoder, name);
  const Value* sheet = file.root.Find(name.AsString());
  if (!sheet || !sheet->IsMap()) decoder.Reject(file.root, "the sheet is missing");
  read(*sheet, decoder);
}

template <class Rows>
void readPlainSheet(const TableFile& file, const Value& name, Rows& rows) {
  readSheet(file, name, [&](const Value& sheet, Decoder& decoder) { Decode(sheet, rows, decoder); });
}

// For the sheets whose rows refer to equations and to each other.
template <class Key, class Row>
void readLinkedSheet(const TableFile& file, const Value& name, const RoleTable& table, Sheet<Key, Row>& rows,
                     Row (*decodeRow)(const Value&, const RoleTable&, Decoder&)) {
  readSheet(file, name, [&](const Value& sheet, Decoder& decoder) {
    for (const auto& [key, value] : sheet.AsMap()) {
      Key id{};
      codec::DecodeKey(key, id, decoder);
      const Decoder::Scope scope(decoder, key);
      // The row is decoded before it is inserted, so it cannot find itself in the table. Keys are
      // compared after decoding, and a repeated one is an error instead of being silently ignored
      // by emplace.
      if (!rows.emplace(id, decodeRow(value, table, decoder)).second) decoder.Reject(value, "duplicate key");
    }
  });
}

}  // namespace

bool Footprint::DecodeFrom(const Value& value, Decoder& decoder) {
  return DecodePositional(value, decoder, columns, rows, height);
}

void RoleRow::Validate() const {
  // Slot i of growths belongs to the attribute i places after kFirstDynaAttr. Each slot must be
  // filled, by the row's own column or by its model's.
  for (size_t index = 0; index < kDynaAttrCount; ++index) {
    const auto attribute = static_cast<Attribute>(static_cast<size_t>(kFirstDynaAttr) + index);
    if (!growths[index]) Fail(fmt::format("{} is missing", NameOf(attribute)));
  }
  Assert(CharRace >= Race::CHAR_RACE_NIL && CharRace <= Race::CHAR_RACE_RORAVED, "CharRace is no race");
}

std::optional<double> RoleRow::GetDynaAttr(Attribute attribute, const RoleRank& rank) const {
  const std::optional<size_t> index = DynaAttrIndex(attribute);
  return index && growths[*index] ? growths[*index]->At(rank) : std::nullopt;
}

// Race and type come back as the numbers of their enum values; what is neither rank nor plain
// column here falls through to the growth curves.
std::optional<double> RoleRow::GetRawAttr(Attribute attribute, const RoleRank& rank) const {
  switch (attribute) {
    case Attribute::Level: return rank.level;
    case Attribute::Star: return rank.star;
    case Attribute::Quality: return rank.quality;
    case Attribute::CharRace: return static_cast<int>(CharRace);
    case Attribute::CharType: return static_cast<int>(CharType);
    default: return GetDynaAttr(attribute, rank);
  }
}

std::optional<double> RoleRow::GetExpLimit(int level) const {
  // Only the level is set; star and quality keep the defaults of RoleRank.
  return GetDynaAttr(Attribute::LevelupExp, {.level = level});
}

// Takes the first item of the summon price. A row built with `Like` loses its model's price, so it
// fails here unless it gives its own.
int RoleRow::GetRoleDebirsType() const {
  Assert(!SummonRequirement.item.empty(), "the role is not summoned from pieces");
  return SummonRequirement.item.begin()->first;
}

// With skills 1, 2 and 3, where 2 opens at quality 3 and 3 at quality 5, quality 3 gives just
// skill 2. Skill 1 has no condition and is left out, as it opens at no particular quality.
std::vector<int> RoleRow::GetOpenSkills(int quality) const {
  std::vector<int> skills = SkillList;
  std::erase_if(skills, [&](int skill) { return !GetCondition.contains(skill) || GetCondition.at(skill) != quality; });
  return skills;
}

// For the same skills, quality 3 gives 1 and 2: a skill without a condition is kept.
std::vector<int> RoleRow::SkillsAt(int quality) const {
  std::vector<int> skills = SkillList;
  std::erase_if(skills, [&](int skill) { return GetCondition.contains(skill) && GetCondition.at(skill) > quality; });
  return skills;
}

RoleTable RoleTable::Load(const TableFile& file) {
  RoleTable table;
  // Equation must be read before EquationID and Role, whose rows look up their equations in the
  // table as filled so far.
  readPlainSheet(file, "Equation", table.Equation);
  readPlainSheet(file, "QualityView", table.QualityView);
  readPlainSheet(file, "StatsView", table.StatsView);
  readLinkedSheet(file, "EquationID", table, table.EquationID, decodePrice);
  readLinkedSheet(file, "Role", table, table.Role, decodeRole);
  return table;
}

std::optional<double> RoleTable::GetAttrByEquationId(std::string_view key, int grade) const {
  const Growth* price = EquationID.Find(key);
  // The grade takes the place of the level on the price curve. An unknown key gives none, just as
  // a grade without a price does.
  return price ? price->At({.level = grade}) : std::nullopt;
}

const StatsViewRow* RoleTable::GetAttrConfig(Attribute attribute) const {
  // Rows are keyed by display position, not by attribute, hence the scan; the first match in
  // display order wins.
  for (const auto& [position, row] : StatsView) {
    if (row.Key == attribute) return &row;
  }
  return nullptr;
}

}  // namespace tormelix
