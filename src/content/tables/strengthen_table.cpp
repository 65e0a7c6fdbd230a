/*
 * Decodes the get-stronger board and then checks it across sheets, since a tab's item list can be
 * judged only once both sheets are there.
 */
#include "content/tables/strengthen_table.h"

#include "base/codec.h"

namespace tormelix {

StrengthenTable StrengthenTable::Load(const TableFile& file) {
  auto table = DecodeAs<StrengthenTable>(file.root, file.name);
  table.Validate();
  return table;
}

void StrengthenTable::Validate() const {
  for (const auto& [tabId, tab] : Tab) {
    for (const int itemId : tab.ItemList) {
      Assert(Item.Find(itemId) != nullptr,
             fmt::format("the get-stronger tab {} names the item {}, which has no row", tabId, itemId));
    }
  }
}

}  // namespace tormelix
