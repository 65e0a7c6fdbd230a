#include "content/tables/newbie_guide_table.h"

#include <set>

#include "base/codec.h"

namespace tormelix {

NewbieGuideTable NewbieGuideTable::Load(const TableFile& file) {
  NewbieGuideTable table = DecodeAs<NewbieGuideTable>(file.root, file.name);
  table.linkSteps();
  return table;
}

NewbieGuideTable::NewbieGuideTable(const NewbieGuideTable& other)
    : EventSpecific(other.EventSpecific), EventTotal(other.EventTotal), Guider(other.Guider), Battle(other.Battle) {
  linkSteps();
}

NewbieGuideTable& NewbieGuideTable::operator=(const NewbieGuideTable& other) {
  if (this == &other) return *this;
  EventSpecific = other.EventSpecific;
  EventTotal = other.EventTotal;
  Guider = other.Guider;
  Battle = other.Battle;
  linkSteps();
  return *this;
}

// The rows live in the sheet's nodes, which a move of the table keeps where they are.
void NewbieGuideTable::linkSteps() {
  for (auto& [name, step] : EventSpecific) step.NextRow = step.Next ? FindStep(*step.Next) : std::nullopt;
}

std::optional<GuideStepRow> NewbieGuideTable::FindStep(std::string_view name) const {
  const auto row = EventSpecific.find(name);
  if (row == EventSpecific.end()) return std::nullopt;
  return GuideStepRow(row->first, row->second);
}

// A chain that names a missing step would stop a guide where the player cannot go on; two level guides on one level
// would share one finished flag.
void NewbieGuideTable::Validate() const {
  for (const auto& [name, step] : EventSpecific) {
    if (step.Next && !EventSpecific.contains(*step.Next)) {
      Fail(fmt::format("step {} leads to {}, which has no row", name, *step.Next));
    }
    if (step.OperationType == GuideOperation::OPERATION_TYPE_NPC_CONVERSATION && step.NpcID &&
        !Guider.contains(*step.NpcID)) {
      Fail(fmt::format("step {} names guider {}, who has no portrait", name, *step.NpcID));
    }
  }
  std::set<int> levels;
  for (const auto& [key, event] : EventTotal) {
    if (!EventSpecific.contains(event.EventName)) Fail(fmt::format("event {} has no entry step", event.EventName));
    if (event.LevelRequirement > 0 && !levels.insert(event.LevelRequirement).second) {
      Fail(fmt::format("two level guides open at level {}", event.LevelRequirement));
    }
  }
}

const GuideEventRow* NewbieGuideTable::FindEvent(std::string_view eventName) const {
  for (const auto& [key, event] : EventTotal) {
    if (event.EventName == eventName) return &event;
  }
  return nullptr;
}

const GuideEventRow* NewbieGuideTable::FindLevelGuide(int level) const {
  for (const auto& [key, event] : EventTotal) {
    if (level > 0 && event.LevelRequirement == level) return &event;
  }
  return nullptr;
}

std::string_view GuideMainName(std::string_view stepName) { return stepName.substr(0, stepName.find('_')); }

}  // namespace tormelix
