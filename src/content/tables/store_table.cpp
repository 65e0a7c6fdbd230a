/*
 * Decodes the store file into its typed sheets without further steps.
 */
#include "content/tables/store_table.h"

#include "base/codec.h"

namespace tormelix {

StoreTable StoreTable::Load(const TableFile& file) { return DecodeAs<StoreTable>(file.root, file.name); }

}  // namespace tormelix
