#include "content/tables/lost_ruins_table.h"

#include <cmath>

#include "base/codec.h"
#include "content/formula/evaluator.h"

namespace tormelix {

LostRuinsTable LostRuinsTable::Load(const TableFile& file) { return DecodeAs<LostRuinsTable>(file.root, file.name); }

void LostRuinsTable::Validate() const {
  for (const auto& [ruinsId, ruins] : Ruins) {
    const LostRuinsResourceRow* resource = Resource.Find(ruins.Resource);
    Assert(resource, fmt::format("ruin {} names no resource {}", ruinsId, ruins.Resource));
    Assert(!resource->PortList.empty(), fmt::format("resource {} has no port", ruins.Resource));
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

std::optional<int> LostRuinsTable::ConfigNumber(std::string_view key) const {
  const LostRuinsConfigRow* row = Config.Find(key);
  if (!row || !std::holds_alternative<int>(row->Value)) return std::nullopt;
  return std::get<int>(row->Value);
}

std::vector<int> LostRuinsTable::ConfigList(std::string_view key) const {
  const LostRuinsConfigRow* row = Config.Find(key);
  if (!row || !std::holds_alternative<std::vector<int>>(row->Value)) return {};
  return std::get<std::vector<int>>(row->Value);
}

int EventCredit(const Formula& formula, int rank, int cnt) {
  if (!formula) return 0;
  Evaluator evaluator;
  Datum locals[] = {rank, cnt};
  return static_cast<int>(std::lround(NumberResult(formula, evaluator.Run(formula, locals))));
}

}  // namespace tormelix
