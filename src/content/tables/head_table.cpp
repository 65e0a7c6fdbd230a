/*
 * Decodes a table file's root into both head sheets, passing its name along.
 */
#include "content/tables/head_table.h"

#include "base/codec.h"

namespace tormelix {

HeadTable HeadTable::Load(const TableFile& file) { return DecodeAs<HeadTable>(file.root, file.name); }

}  // namespace tormelix
