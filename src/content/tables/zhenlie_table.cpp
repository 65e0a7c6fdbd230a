#include "content/tables/zhenlie_table.h"

#include "base/codec.h"

namespace tormelix {

ZhenlieTable ZhenlieTable::Load(const TableFile& file) {
  auto table = DecodeAs<ZhenlieTable>(file.root, file.name);
  for (const auto& [id, detail] : table.Detail) {
    for (int roleType : detail.AllType) table.byRoleType[roleType].push_back(id);
  }
  return table;
}

}  // namespace tormelix
