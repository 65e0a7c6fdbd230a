// The run's data tables, and their hot reload. A reload keeps a table where it is, so readers need not re-bind.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/tables/tables.h"
#include "core/runtime.h"

namespace tormelix {

// What the rules in content/ take.
inline const Tables& GetTables() { return Runtime::Current().GetTables(); }

template <class Table>
const Table& GImport() {
  return GetTables().Get<Table>();
}

// Reloads a loaded table, such as "autocode/config", from `text` or else its file, and fires ModuleUpdated. A broken
// version is logged and thrown, and the old table stays.
void GReimport(std::string_view relaPath, std::optional<std::string_view> text = {});

// Reloads every table whose file has changed, and answers their paths. Phones reload nothing.
std::vector<std::string> GRuntimeReimport();

}  // namespace tormelix
