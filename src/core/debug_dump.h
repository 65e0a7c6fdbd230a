// A readable dump of a table on the console, and the self-test that shows that modules start.
#pragma once

#include <string_view>

#include "base/value.h"

// The namespace cannot be called TEST, which is the test library's macro.
namespace tormelix::DEBUG_DUMP {

void Init();

// `depth` levels below the top one are opened. Bookkeeping keys are left out unless `noIgnore`.
void DumpTable(const Value& table, std::string_view tableName = {}, int depth = 4, bool noIgnore = false);

}  // namespace tormelix::DEBUG_DUMP
