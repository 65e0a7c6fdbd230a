// The sheets of the configuration table: `CONFIG::GetFightInfo().backGrid.Value`.
#pragma once

#include "content/tables/config_table.h"
#include "core/import.h"

namespace tormelix::CONFIG {

inline const FightConfig& GetFightInfo() { return GImport<ConfigTable>().Fight; }
inline const ResolutionConfig& GetResolutionInfo() { return GImport<ConfigTable>().Resolution; }

}  // namespace tormelix::CONFIG
