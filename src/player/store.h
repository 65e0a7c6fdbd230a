// The packs of the recharge store.
#pragma once

#include "content/tables/store_table.h"
#include "core/import.h"

namespace tormelix::STORE {

// By their position in the store, which is also a pack's type id.
inline const Sheet<int, StoreRow>& GetStoreItemList() { return GImport<StoreTable>().Store; }
inline const StoreRow* GetItemInfoByType(int key) { return GetStoreItemList().Find(key); }

}  // namespace tormelix::STORE
