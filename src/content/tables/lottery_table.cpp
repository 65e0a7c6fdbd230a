/*
 * Decodes the lottery's sheets from a table file, adding no checks.
 */
#include "content/tables/lottery_table.h"

#include "base/codec.h"

namespace tormelix {

LotteryTable LotteryTable::Load(const TableFile& file) { return DecodeAs<LotteryTable>(file.root, file.name); }

}  // namespace tormelix
