/*
 * Path text and folder operations that report failure by their result instead of throwing at the
 * first obstacle. The path functions work on text alone, while the others ask or change the disk.
 * Mv and mergeFolder call each other: Mv settles the final target and hands two folders of one
 * name to mergeFolder, which moves each entry back through Mv.
 */
#include "core/file.h"

#include <filesystem>
#include <set>

#include "core/global.h"
#include "core/log.h"
#include "core/native_layer.h"

namespace tormelix::FILES {
namespace {

namespace fs = std::filesystem;

// NormalizePath leaves at most one slash at the end, so one pop is enough. The root "/" becomes
// empty.
std::string withoutTrailingSlash(std::string_view path) {
  std::string normal = NormalizePath(path);
  if (normal.ends_with('/')) normal.pop_back();
  return normal;
}

bool mergeFolder(const std::string& src, const std::string& dst) {
  std::error_code failure;
  // A folder that is where it belongs must not be removed as the emptied source.
  if (fs::equivalent(src, dst, failure)) return true;
  // Listed first, since the moves change the folder.
  const std::set<fs::path> entries(fs::directory_iterator(src, failure), fs::directory_iterator());
  for (const fs::path& entry : entries) {
    // Named in full: an entry that has its folder's own name must still go inside it.
    if (Mv(entry, fs::path(dst) / entry.filename())) continue;
    GPRuntimeErrorf("move file error,full={},dst={}", entry.string(), dst);
    return false;
  }
  // A folder that could not be listed looks empty here, so without the check of `failure` its
  // unread contents would be deleted.
  return !failure && Remove(src);
}

}  // namespace

void Init() {
  for (const std::string& folder : {GGetDownloadDirFullPath(), GGetLocalDataDirFullPath(), GGetAssetsDirFullPath(),
                                    GGetTempDirFullPath(), GGetLogDirFullPath()}) {
    // A folder that cannot be made is logged, and the rest are still tried.
    if (!MkDir(folder)) GPerrorf("cannot make the folder {}", folder);
  }
}

std::string NormalizePath(std::string_view path) {
  std::string normal;
  for (const char byte : path) {
    // Drops a slash that follows a slash: "a//b/" becomes "a/b/". Dots are left as they are.
    if (byte != '/' || !normal.ends_with('/')) normal += byte;
  }
  return normal;
}

std::string Dirname(std::string_view path) {
  const std::string normal = withoutTrailingSlash(path);
  const size_t slash = normal.rfind('/');
  return slash == std::string::npos || slash == 0 ? "." : normal.substr(0, slash);
}

std::string Basename(std::string_view path) {
  const std::string normal = withoutTrailingSlash(path);
  // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
  return normal.empty() ? "/" : normal.substr(normal.rfind('/') + 1);
}

std::optional<Mode> GetMode(const std::string& path) {
  std::error_code failure;
  // Follows links, so a link to a folder is a Directory. A status that cannot be read counts as
  // absent.
  const fs::file_status status = fs::status(path, failure);
  if (!fs::exists(status)) return std::nullopt;
  return fs::is_directory(status) ? Mode::Directory : fs::is_regular_file(status) ? Mode::File : Mode::Other;
}

bool IsExits(const std::string& path) { return GetMode(path).has_value(); }
bool IsDir(const std::string& path) { return GetMode(path) == Mode::Directory; }

bool MkDir(const std::string& path, std::string* blockedAt) {
  fs::path prefix;
  for (const fs::path& component : fs::path(path)) {
    prefix /= component;
    std::error_code failure;
    fs::create_directory(prefix, failure);
    // The folder's presence decides, not create_directory's result, which is also false for a
    // folder that already existed.
    if (IsDir(prefix)) continue;
    if (blockedAt) *blockedAt = prefix;
    return false;
  }
  return !path.empty();
}

bool Remove(const std::string& path) {
  std::error_code failure;
  // On an error remove_all returns the largest count, which is above zero, so `failure` has to be
  // checked too.
  return fs::remove_all(path, failure) > 0 && !failure;
}

bool Mv(const std::string& src, const std::string& dst) {
  if (!IsDir(dst)) return CExternal::mvFile(src, dst);
  // Moving "a/x" to the folder "b" becomes a move to "b/x". The names then agree, so this happens
  // once at most.
  if (Basename(src) != Basename(dst)) return Mv(src, dst + "/" + Basename(src));
  return IsDir(src) ? mergeFolder(src, dst) : CExternal::mvFile(src, dst);
}

}  // namespace tormelix::FILES
