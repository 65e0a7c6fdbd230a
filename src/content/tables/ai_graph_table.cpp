/*
 * Decodes one graph's file into its State and Trigger sheets; graphName is no decoded field and
 * stays empty here.
 */
#include "content/tables/ai_graph_table.h"

#include "base/codec.h"

namespace tormelix {

AiGraphTable AiGraphTable::Load(const TableFile& file) { return DecodeAs<AiGraphTable>(file.root, file.name); }

}  // namespace tormelix
