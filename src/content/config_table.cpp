/*
 * Decodes the configuration table from its file, and checks that the resolution sizes and FPS are
 * above zero.
 */
#include "content/config_table.h"

#include "base/codec.h"

namespace tormelix {

void ResolutionConfig::Validate() const {
  for (const auto& row : {DesignWidth, DesignHeight, SimulateWidth, SimulateHeight, FPS}) {
    Assert(row.Value > 0, "every size and FPS must be above 0");
  }
}

ConfigTable ConfigTable::Load(const TableFile& file) { return DecodeAs<ConfigTable>(file.root, file.name); }

}  // namespace tormelix
