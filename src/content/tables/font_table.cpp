/*
 * Decodes the named label looks from a table file.
 */
#include "content/tables/font_table.h"

#include "base/codec.h"

namespace tormelix {

FontTable FontTable::Load(const TableFile& file) { return DecodeAs<FontTable>(file.root, file.name); }

}  // namespace tormelix
