// The files of a patch: reading its version file and list, and merging it into the assets folder.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace tormelix::PATCH {

inline constexpr std::string_view TYPE_FILE_VERSION = "version.txt";
inline constexpr std::string_view TYPE_FILE_LIST = "list.txt";
inline constexpr std::string_view TYPE_FILE_RES = "res";
inline constexpr std::string_view TYPE_FILE_SRC = "bin.dat";  // The data tables, zipped under "src/".
inline constexpr std::string_view RES_DIR_PREFIX = "res";

struct VersionInfo {
  int64_t EngineVersion = 0, ResVersion = 0, SrcVersion = 0, SvnVersion = 0;
  int64_t SrcBinSize = 0;
  std::optional<std::string> PackageVersion;  // The one value that is compared, and as a text.
  std::optional<std::string> CreateTime;
};

struct FileInfo {
  int64_t Size = 0;
  int64_t Rev = 0;
};

// By "res/" and the listed path.
using FileInfoMap = std::map<std::string, FileInfo>;

// Of the copy that is running.
std::string GetLocalVersionListFilePath();

// Both read a missing file as an empty one, and skip the lines that they cannot use.
VersionInfo parseVersionFile(const std::string& path);
FileInfoMap parseListFile(const std::string& path);

// The package's list, overridden by that of the last patch.
FileInfoMap collectLocalListInfo();

// Unpacks the bundle in `baseDir` into the temporary folder, and touches nothing else.
bool UnpackBundle(const std::string& baseDir);

// Moves the run's files and the unpacked bundle into the assets folder. The lock file stays unless all of it worked,
// and a client that finds it starts from the package.
bool MergeIntoAssets(const std::string& baseDir);

}  // namespace tormelix::PATCH
