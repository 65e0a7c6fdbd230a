#include "content/tables/zodiac_table.h"

#include <fmt/format.h>

#include <string>

#include "base/codec.h"

namespace tormelix {

ZodiacTable ZodiacTable::Load(const TableFile& file) { return DecodeAs<ZodiacTable>(file.root, file.name); }

int StarUid(int constellation, int index) { return std::stoi(fmt::format("{}{:02}", constellation, index)); }

}  // namespace tormelix
