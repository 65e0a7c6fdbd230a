// Tells the story of content/tables/conversation_table.h during the Normal track's battles, which pause while it is
// read.
#pragma once

namespace tormelix::NEBULAR_CONVERSATION {

void registerConversation();

}  // namespace tormelix::NEBULAR_CONVERSATION
