#include "content/lost_ruins_data.h"

#include <string_view>

namespace tormelix {
namespace {

void mergeNumber(std::optional<int>& field, const Value& retData, std::string_view key) {
  const Value* value = retData.Find(key);
  if (!value || !value->IsInt()) return;
  field = static_cast<int>(value->AsInt());
}

void mergeFlag(std::optional<bool>& field, const Value& retData, std::string_view key) {
  const Value* value = retData.Find(key);
  if (!value || !value->IsBoolean()) return;
  // A false field counts as empty, so any truth takes its place.
  field = value->AsBool();
}

}  // namespace

void MergeEventData(LostRuinsEventData& event, const Value& retData) {
  if (!retData.IsMap()) return;
  mergeNumber(event.EventId, retData, "EventId");
  mergeNumber(event.EventStatus, retData, "EventStatus");
  mergeNumber(event.BaseCredit, retData, "BaseCredit");
  mergeNumber(event.ExtCredit, retData, "ExtCredit");
  mergeNumber(event.NpcId, retData, "NpcId");
  mergeNumber(event.DiffStep, retData, "DiffStep");
  mergeNumber(event.DiffEnergy, retData, "DiffEnergy");
  mergeNumber(event.DiffCredit, retData, "DiffCredit");
  mergeNumber(event.Rank, retData, "Rank");
  mergeFlag(event.Win, retData, "Win");
}

}  // namespace tormelix
