// Everything outside the client logic. It survives a restart, and a test replaces any part of it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/clock.h"
#include "core/settings.h"
#include "engine/platform.h"

namespace tormelix {

class Bridge;
class HttpTransport;
class NativeLayer;

struct Host {
  Settings settings;
  engine::Platform platform;
  NativeLayer& native;
  HttpTransport& http;
  Clock clock = Clock::System();
  Bridge* bridge = nullptr;  // To a phone's native classes; null on a desktop.

  // The console.
  std::function<void(std::string_view line)> print = [](std::string_view) {};
  // A hosting tool's ear for the console lines that name no GM command; none unless a tool installs one.
  std::function<void(const std::string& line)> callerListener;
  // Hears every logged error, also while printing is off.
  std::function<void(std::string_view line)> onError = [](std::string_view) {};
};

}  // namespace tormelix
