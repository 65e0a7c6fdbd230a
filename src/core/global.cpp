/*
 * Answers which platform the client runs as and where its folders lie. The platform comes from the
 * settings, not from the build, so a desktop can run as a phone. Writable folders hang off the
 * native layer's storage path, resources off the package, and the script folder is chosen once and
 * kept in State.
 */
#include "core/global.h"

#include <fmt/format.h>

#include "base/package.h"
#include "core/native_layer.h"
#include "core/runtime.h"
#include "core/settings.h"

namespace tormelix {
namespace {

struct State {
  // A folder in the settings wins, then the package when the client starts from it, then the "src"
  // folder under the storage assets.
  std::string scriptDir = !GetSettings().scriptDir.empty() ? GetSettings().scriptDir
                          : GIsStartingFromPackage()       ? PackageDir()
                                                           : CExternal::getStorageAssetFullPath() + "/src";
};

bool runsAs(TargetPlatform platform) { return GetSettings().platform == platform; }

}  // namespace

bool GIsWindows() { return runsAs(TargetPlatform::Windows); }
bool GIsMac() { return runsAs(TargetPlatform::Mac); }
// An iPad counts as iOS as well, and through it as Apple and mobile.
bool GIsIOS() { return runsAs(TargetPlatform::IPhone) || runsAs(TargetPlatform::IPad); }
bool GIsApple() { return GIsIOS() || GIsMac(); }
bool GIsAndroid() { return runsAs(TargetPlatform::Android); }
bool GIsMobile() { return GIsAndroid() || GIsIOS(); }

std::string GGetWritableDirFullPath(bool isInSDCard) { return CExternal::getStorageFullPath(isInSDCard); }
std::string GGetDownloadDirFullPath() { return GGetWritableDirFullPath() + "/download"; }
std::string GGetLocalDataDirFullPath() { return GGetWritableDirFullPath() + "/local"; }
std::string GGetTempDirFullPath() { return GGetWritableDirFullPath() + "/tmp"; }
std::string GGetAssetsDirFullPath() { return CExternal::getStorageAssetFullPath(); }
// Unlike the other writable folders, the log asks for the SD card's storage.
std::string GGetLogDirFullPath() { return GGetWritableDirFullPath(true) + "/log"; }

bool GIsStartingFromPackage() { return CExternal::getStartingType() == CExternal::StartingType::FROM_PACKAGE; }

std::string GGetScriptDirFullPath() { return ModuleState<State>().scriptDir; }
std::string GGetScriptFullPath(std::string_view relaPath) {
  return fmt::format("{}/{}", GGetScriptDirFullPath(), relaPath);
}
// Resources come from the package even when the scripts come from storage.
std::string GGetResDirFullPath() { return PackageDir() + "/res"; }
std::string GGetResFullPath(std::string_view relaPath) { return fmt::format("{}/{}", GGetResDirFullPath(), relaPath); }

}  // namespace tormelix
