// The lines of source files, read once, for the debugger's listings and breakpoint checks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tormelix::LINECACHE {

// The cached lines, reading the file on first use; a file that does not exist has none.
const std::vector<std::string>& getlines(const std::string& file);
// The text of a line counted from 1; none past the end, below 1, or without a file.
std::optional<std::string> getline(const std::string& file, int line);
// So that a changed file is read again.
void clear();

}  // namespace tormelix::LINECACHE
