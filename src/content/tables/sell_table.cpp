/*
 * Decodes the shop tables and maps a shop type to its sheet of goods.
 */
#include "content/tables/sell_table.h"

#include "base/codec.h"

namespace tormelix {

SellTable SellTable::Load(const TableFile& file) { return DecodeAs<SellTable>(file.root, file.name); }

const SellTable::GoodsSheet& SellTable::GetShopInfoByType(ShopType shop) const {
  // The order must follow the values of ShopType; the assertion below compares only the counts.
  const std::array sheets = {&Normal, &Auction, &Black, &TianTi, &BlackHole, &Dipper, &Zodiac};
  static_assert(std::tuple_size_v<decltype(sheets)> == kEnumNames<ShopType>.size());
  return *sheets.at(static_cast<size_t>(shop));
}

}  // namespace tormelix
