// Folders and paths. The namespace cannot be called FILE, which is the C library's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tormelix::FILES {

enum class Mode { File, Directory, Other };

// Makes the client's writable folders.
void Init();

std::string NormalizePath(std::string_view path);
std::string Dirname(std::string_view path);
std::string Basename(std::string_view path);

std::optional<Mode> GetMode(const std::string& path);
bool IsExits(const std::string& path);
bool IsDir(const std::string& path);

// Makes every missing folder of the path. On failure `blockedAt` gets the path up to the folder that could not be made.
bool MkDir(const std::string& path, std::string* blockedAt = nullptr);

// Deletes a file or a whole tree. False when nothing was there, or something still is.
bool Remove(const std::string& path);

// Moves `src` to `dst`, or into it when that is a folder of another name. Folders of one name are merged.
bool Mv(const std::string& src, const std::string& dst);

}  // namespace tormelix::FILES
