// Whole-file reading and writing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tormelix {

// No value when there is no readable file.
std::optional<std::string> ReadFile(const std::string& path);

// Writes beside the file, syncs and renames, so that a crash leaves either the old content or the new. On a failure
// `errno` tells why.
[[nodiscard]] bool WriteFile(const std::string& path, std::string_view content, int mode = 0644);

bool AppendToFile(const std::string& path, std::string_view content);

// What a failure of the disk means for the player, in one short line: "磁盘空间已满" for ENOSPC, and so on.
std::string DiskFailureText(int error);

// Whether `path`, joined to a folder, stays inside it: not empty, not absolute and without a ".." component.
bool IsContainedPath(std::string_view path);

}  // namespace tormelix
