// The app's own native layer: storage, the device, and the restart of the client logic.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tormelix {

// The operations that need the system or a library; the backend implements them.
class NativeLayer {
 public:
  virtual ~NativeLayer() = default;

  // False when the archive is broken, or an entry is a link or would leave `folder`.
  virtual bool UnpackZipFilesToDir(const std::string& archive, const std::string& folder) = 0;
  virtual std::optional<std::string> GetDeviceId() = 0;
  virtual void OpenURL(const std::string& url) = 0;
};

namespace CExternal {

enum class StartingType { FROM_PACKAGE, FROM_ASSET };

// Lies in the assets folder while a patch is being merged, and stays when the merge does not finish.
inline constexpr char LOCKFILE_NAME[] = "patchlock.lck";

// From the assets folder once a patch has been merged there completely.
StartingType getStartingType();

std::string getStorageFullPath(bool isInSDCard);
std::string getStorageAssetFullPath();
std::string getPackagetVersionFileFullPath();
std::string getAssetVersionFileFullPath();

// A relative path is looked up in the package.
std::optional<std::string> getFileData(const std::string& path);
// Never leaves half a file. A failure is logged with its cause, and left in `errno`.
bool saveFileData(const std::string& path, std::string_view content, int mode = 0644);
bool removeDirOrFile(const std::string& path);
// Replaces a file at the destination.
bool mvFile(const std::string& source, const std::string& destination);
bool unpackZipFilesToDir(const std::string& archive, const std::string& folder);

std::optional<std::string> getDeviceId();
void openURL(const std::string& url);

// Takes effect when the current frame has ended.
void restart();

}  // namespace CExternal
}  // namespace tormelix
