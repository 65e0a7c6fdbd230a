/*
 * Decodes the lost ruins' sheets, checks the references between them, and derives the numbers of a
 * run from them: enemy level offsets, the NPC of a level and the credit of an event. Validate
 * checks ids across sheets, while LostRuinsConfig checks only its own settings. The functions at
 * the end take rows or formulas of a loaded table and change nothing.
 */
#include "content/tables/lost_ruins_table.h"

#include <algorithm>
#include <cmath>

#include "base/codec.h"
#include "content/formula/evaluator.h"
#include "content/tables/row_decoding.h"

namespace tormelix {

bool LostRuinsConfig::DecodeFrom(const Value& value, Decoder& decoder) {
  return DecodeRow(value, decoder, *this, {"StartRuins", "DestRuins", "StepCntLimit"});
}

void LostRuinsConfig::Validate() const {
  Assert(!StartRuins.Value.empty(), "a run needs a ruin to start from");
  Assert(StepCntLimit.Value > 0, "a run needs steps");
}

LostRuinsTable LostRuinsTable::Load(const TableFile& file) {
  return DecodeRowAs<LostRuinsTable>(file.root, file.name, {"Config"});
}

void LostRuinsTable::Validate() const {
  for (const auto& [ruinsId, ruins] : Ruins) {
    // The resource must be found before its ports are looked at, since a missing one gives null.
    const LostRuinsResourceRow* resource = Resource.Find(ruins.Resource);
    Assert(resource, fmt::format("ruin {} names no resource {}", ruinsId, ruins.Resource));
    Assert(!resource->PortList.empty(), fmt::format("resource {} has no port", ruins.Resource));
  }
  // Both settings hold ruin ids, so one loop serves them; an empty DestRuins passes here.
  for (const auto* setting : {&Config.StartRuins, &Config.DestRuins}) {
    for (const int ruinsId : setting->Value)
      Assert(Ruins.Find(ruinsId), fmt::format("no ruin {} to start or end at", ruinsId));
  }
  for (const auto& [level, row] : LevelData) {
    Assert(Npc.Find(row.NpcId), fmt::format("level {} names no npc {}", level, row.NpcId));
  }
  for (const auto& [modeType, mode] : Mode) {
    Assert(Ruins.Find(mode.DestId), fmt::format("mode {} ends at no ruin {}", modeType, mode.DestId));
  }
  for (const auto& [questionId, question] : RadioBlank) {
    Assert(question.Answer >= 1 && question.Answer <= 4, fmt::format("question {} has no answer", questionId));
  }
}

LevelOffsets BattleLevelOffsets(const LostRuinsEventRow& battle, int rank) {
  // Neighbouring ranks share a bound: by default rank 1 gives -5 to -2, rank 2 gives -2 to 2 and
  // rank 3 gives 2 to 5. A FuncA that is not a list leaves these defaults in place.
  std::vector<double> bounds{-5, -2, 2, 5};
  if (battle.FuncA && std::holds_alternative<std::vector<double>>(*battle.FuncA)) {
    bounds = std::get<std::vector<double>>(*battle.FuncA);
  }
  // The cap keeps low + 1 inside the list, so with four bounds a rank of 4 still reads the last
  // pair, 2 to 5.
  const size_t low = std::min<size_t>(rank - 1, bounds.size() - 2);
  return {static_cast<int>(bounds[low]), static_cast<int>(bounds[low + 1])};
}

int NpcOfLevel(const LostRuinsTable& table, int level) {
  const int first = table.LevelData.begin()->first, last = table.LevelData.rbegin()->first;
  // With rows from 1 to 60, level 75 reads row 60 and level -3 reads row 1.
  return table.LevelData.At(std::clamp(level, first, last)).NpcId;
}

int EventCredit(const Formula& formula, int rank, int cnt) {
  if (!formula) return 0;
  Evaluator evaluator;
  // The order must match kLostRuinsLocals: rank first, then cnt.
  Datum locals[] = {rank, cnt};
  // Rounds to the nearest whole number, halves away from zero: 2.5 gives 3.
  return static_cast<int>(std::lround(NumberResult(formula, evaluator.Run(formula, locals))));
}

}  // namespace tormelix
