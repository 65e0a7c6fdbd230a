// The platform that the client runs as, and its folders.
#pragma once

#include <string>
#include <string_view>

namespace tormelix {

bool GIsWindows();
bool GIsMac();
bool GIsIOS();
bool GIsApple();
bool GIsAndroid();
bool GIsMobile();

std::string GGetWritableDirFullPath(bool isInSDCard = false);
std::string GGetDownloadDirFullPath();
std::string GGetLocalDataDirFullPath();
std::string GGetTempDirFullPath();
std::string GGetAssetsDirFullPath();
std::string GGetLogDirFullPath();

bool GIsStartingFromPackage();

// The folder that holds autocode/. It is fixed for the run: a patch takes effect at the next start.
std::string GGetScriptDirFullPath();
std::string GGetScriptFullPath(std::string_view relaPath);
std::string GGetResDirFullPath();
std::string GGetResFullPath(std::string_view relaPath);

}  // namespace tormelix
