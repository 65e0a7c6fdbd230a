#include "content/tables/config_table.h"

#include "base/codec.h"

namespace tormelix {

void ResolutionConfig::Validate() const {
  for (const auto& row : {DesignWidth, DesignHeight, SimulateWidth, SimulateHeight}) {
    Assert(row.Value > 0, "every size must be above 0");
  }
  Assert(FPS.Value == 60, "FPS must be 60, the fixed rate of the logic");
}

ConfigTable ConfigTable::Load(const TableFile& file) { return DecodeAs<ConfigTable>(file.root, file.name); }

}  // namespace tormelix
