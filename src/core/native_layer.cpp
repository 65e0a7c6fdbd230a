/*
 * Answers where the client's files lie and whether to start from the package or the patched
 * assets, and wraps file operations. Plain file work is done here through the disk helpers, while
 * unzipping, the device id and opening links go to the host's NativeLayer.
 */
#include "core/native_layer.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "base/disk.h"
#include "base/package.h"
#include "core/file.h"
#include "core/host.h"
#include "core/log.h"
#include "core/runtime.h"

namespace tormelix::CExternal {
namespace {

NativeLayer& native() { return Runtime::Current().GetHost().native; }

}  // namespace

// The assets are chosen only when the version file and the src/autocode folder exist and the lock
// file does not. A merge that stopped halfway leaves patchlock.lck behind, so the package is
// started instead.
StartingType getStartingType() {
  const std::string assets = getStorageAssetFullPath();
  const bool patched = FILES::IsExits(getAssetVersionFileFullPath()) && FILES::IsDir(assets + "/src/autocode");
  const bool interrupted = FILES::IsExits(assets + "/" + LOCKFILE_NAME);
  return patched && !interrupted ? StartingType::FROM_ASSET : StartingType::FROM_PACKAGE;
}

// A desktop has one storage.
std::string getStorageFullPath(bool) { return GetSettings().home; }
std::string getStorageAssetFullPath() { return getStorageFullPath(false) + "/assets"; }
std::string getPackagetVersionFileFullPath() { return PackageDir() + "/version.txt"; }
std::string getAssetVersionFileFullPath() { return getStorageAssetFullPath() + "/version.txt"; }

// The leading slash decides: "/a/b" is read as it stands, "a/b" from beneath PackageDir().
std::optional<std::string> getFileData(const std::string& path) {
  return ReadFile(path.starts_with('/') ? path : PackageDir() + "/" + path);
}

bool saveFileData(const std::string& path, std::string_view content, int mode) {
  const bool saved = WriteFile(path, content, mode);
  if (saved) return true;
  // Logging can overwrite errno, so the cause is kept and put back for the caller.
  const int cause = errno;
  GPerrorf("cannot write {}: {}", path, std::strerror(cause));
  errno = cause;
  return false;
}

bool removeDirOrFile(const std::string& path) { return FILES::Remove(path); }

bool mvFile(const std::string& source, const std::string& destination) {
  // A rename replaces a file with a file, but not with a folder.
  if (FILES::IsDir(source) && FILES::GetMode(destination) == FILES::Mode::File) FILES::Remove(destination);
  // With an error code, rename reports a failure, such as a destination folder that is not empty,
  // instead of throwing.
  std::error_code failure;
  std::filesystem::rename(source, destination, failure);
  return !failure;
}

bool unpackZipFilesToDir(const std::string& archive, const std::string& folder) {
  return native().UnpackZipFilesToDir(archive, folder);
}

std::optional<std::string> getDeviceId() { return native().GetDeviceId(); }
void openURL(const std::string& url) { native().OpenURL(url); }
void restart() { Runtime::Current().RequestRestart(); }

}  // namespace tormelix::CExternal
