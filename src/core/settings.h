// What a build would fix with macros. docs/settings.md describes each.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/fields.h"
#include "core/publisher_settings.h"

namespace tormelix {

// Linux is a desktop build, and behaves as Windows does.
enum class TargetPlatform { Windows, Mac, Android, IPhone, IPad };
TORMELIX_ENUM_NAMES(TargetPlatform, "windows", "mac", "android", "iphone", "ipad")

struct Settings {
  // The three development switches.
  bool mIS_DEV = false;         // Keep printing, and show the statistics overlay.
  bool developmentRun = false;  // Send no error reports.
  bool pauseOnError = false;    // Show an error in the trace-back window and pause.

  TargetPlatform platform = TargetPlatform::Windows;
  std::string mCHANNEL_NAME = "common";
  std::string mHOST = "127.0.0.1";
  int mPORT = 7777;
  std::string server;  // The base of every HTTP endpoint; empty for the local server.

  PublisherSettings publisher;

  // The folder that holds autocode/ in place of the package's, for a development run whose tools write the tables.
  std::string scriptDir;
  // The working copy into which the combat editor also writes each team it saves; none when empty.
  std::string SvnLocalPath;

  // The window, in pixels; the configuration table's size when absent.
  std::optional<int> width;
  std::optional<int> height;

  TORMELIX_FIELDS(mIS_DEV, developmentRun, pauseOnError, platform, mCHANNEL_NAME, mHOST, mPORT, server, publisher,
                  scriptDir, SvnLocalPath, width, height)

  std::string home;  // The writable folder, which also holds the settings file.

  void Validate() const;
};

// $XDG_DATA_HOME/tormelix, or ~/.local/share/tormelix.
std::string DefaultHome();

// The defaults, overridden by settings.json in `home` if there is one. Throws when that is broken.
Settings LoadSettings(const std::string& home);

// Applies "name=value", or a size "WxH". Both throw a one-line Error for anything else.
void OverrideSetting(Settings& settings, std::string_view assignment);
void OverrideSize(Settings& settings, std::string_view size);

}  // namespace tormelix
