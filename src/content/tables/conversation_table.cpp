/*
 * Walks the story's chains: one lookup finds where a planet's chain starts, another steps to the
 * next line that the player may see. Both go through the lookup by id, which answers null for no
 * id as for an unknown one. The ids must rise, and so a walk along `nextItem` ends.
 */
#include "content/tables/conversation_table.h"

#include "base/codec.h"

namespace tormelix {

ConversationTable ConversationTable::Load(const TableFile& file) {
  return DecodeAs<ConversationTable>(file.root, file.name);
}

// A chain that ran in a circle would never let its battle go on.
void ConversationTable::Validate() const {
  for (const auto& [id, line] : Conversation) {
    if ((line.nextItem && *line.nextItem <= id) || (line.preItem && *line.preItem >= id)) {
      Fail(fmt::format("the line ids do not rise along the chain of line {}", id));
    }
  }
}

const std::string* ConversationTable::GetIconPath(int iconId) const {
  const PortraitRow* portrait = IconPath.Find(iconId);
  return portrait ? &portrait->IconPath : nullptr;
}

const ConversationRow* ConversationTable::GetPlanetConversationById(std::optional<int> id) const {
  return id ? Conversation.Find(*id) : nullptr;
}

const ConversationRow* ConversationTable::GetFirstPlanetConversationByPlanet(int planetId) const {
  for (const auto& [id, line] : Conversation) {
    // A `preItem` that names no row counts as none.
    if (line.condition_1 == planetId && !GetPlanetConversationById(line.preItem)) return &line;
  }
  return nullptr;
}

const ConversationRow* ConversationTable::GetNextValidConversation(const ConversationRow& line, int planetId,
                                                                   int normalProgress) const {
  const ConversationRow* next = GetPlanetConversationById(line.nextItem);
  // A hidden line is stepped over; it does not end the chain.
  while (next && !CheckConversationForPlanet(next, planetId, normalProgress)) {
    next = GetPlanetConversationById(next->nextItem);
  }
  return next;
}

bool CheckConversationForPlanet(const ConversationRow* line, int planetId, int normalProgress) {
  // With `condition_3`, planet 3 shows at progress 3 and is hidden at 4.
  return line && !(line->condition_3 && planetId < normalProgress);
}

}  // namespace tormelix
