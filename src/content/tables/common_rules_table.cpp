/*
 * Decodes the rules pages from a table file under its name.
 */
#include "content/tables/common_rules_table.h"

#include "base/codec.h"

namespace tormelix {

CommonRulesTable CommonRulesTable::Load(const TableFile& file) {
  return DecodeAs<CommonRulesTable>(file.root, file.name);
}

}  // namespace tormelix
