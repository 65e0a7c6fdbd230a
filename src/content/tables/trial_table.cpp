/*
 * Links each trial zone to the sheet of difficulties that its row names in text. Validation and
 * both lookups resolve that name through one function, so they agree on which names exist.
 */
#include "content/tables/trial_table.h"

#include "base/codec.h"

namespace tormelix {
namespace {

const TrialDifficulties* sheetNamed(const TrialTable& table, std::string_view name) {
  // The match is exact, case included. A new sheet needs a line here besides its field, or
  // Validate rejects the zone that names it.
  if (name == "Matrix") return &table.Matrix;
  if (name == "Star") return &table.Star;
  if (name == "Ruradu") return &table.Ruradu;
  if (name == "Vira") return &table.Vira;
  if (name == "Roraved") return &table.Roraved;
  return nullptr;
}

}  // namespace

TrialTable TrialTable::Load(const TableFile& file) { return DecodeAs<TrialTable>(file.root, file.name); }

void TrialTable::Validate() const {
  for (const auto& [zoneId, zone] : Zone) {
    const TrialDifficulties* sheet = sheetNamed(*this, zone.SheetName);
    Assert(sheet, fmt::format("zone {} names no sheet \"{}\"", zoneId, zone.SheetName));
    for (const auto& [difficulty, row] : *sheet) {
      Assert(!row.BattleID.empty(), fmt::format("difficulty {} of zone {} has no battle", difficulty, zoneId));
    }
  }
}

const TrialDifficulties& TrialTable::DifficultiesOf(int zoneId) const {
  // The sheet is dereferenced unchecked, so the table must have passed Validate.
  return *sheetNamed(*this, Zone.At(zoneId).SheetName);
}

const TrialDifficultyRow* TrialTable::FindDifficulty(int zoneId, int difficulty) const {
  const TrialZoneRow* zone = Zone.Find(zoneId);
  // An unknown zone or sheet name ends in null here instead of an exception.
  const TrialDifficulties* sheet = zone ? sheetNamed(*this, zone->SheetName) : nullptr;
  return sheet ? sheet->Find(difficulty) : nullptr;
}

}  // namespace tormelix
