/*
 * Loads the formations and inverts their lists of role types, so that the formations of a role
 * type can be looked up directly.
 */
#include "content/tables/zhenlie_table.h"

#include "base/codec.h"
#include "content/tables/row_decoding.h"

namespace tormelix {

bool ZhenlieConfig::DecodeFrom(const Value& value, Decoder& decoder) {
  return DecodeRow(value, decoder, *this, {"TextColor"});
}

ZhenlieTable ZhenlieTable::Load(const TableFile& file) {
  auto table = DecodeRowAs<ZhenlieTable>(file.root, file.name, {"Config"});
  // byRoleType is no decoded field, so it is filled here. Walking the ids in key order leaves each
  // list sorted.
  for (const auto& [id, detail] : table.Detail) {
    for (int roleType : detail.AllType) table.byRoleType[roleType].push_back(id);
  }
  return table;
}

}  // namespace tormelix
