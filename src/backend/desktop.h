// The native layer and the web view of a desktop, where pages open in the system's browser.
#pragma once

#include <functional>

#include "core/native_layer.h"
#include "engine/platform.h"

namespace tormelix::backend {

// Starts the browser without a shell. False if it could not be started.
bool OpenInSystemBrowser(const std::string& url);

class Desktop : public NativeLayer, public engine::Browser {
 public:
  // `open` shows a web address; `onError` hears of those that are refused or cannot be shown.
  Desktop(std::function<bool(const std::string& url)> open, std::function<void(const std::string&)> onError)
      : open_(std::move(open)), onError_(std::move(onError)) {}

  bool UnpackZipFilesToDir(const std::string& archive, const std::string& folder) override;
  std::optional<std::string> GetDeviceId() override;
  void OpenURL(const std::string& url) override;

  void Load(const std::string& url, const engine::Rect&) override { OpenURL(url); }
  void StopLoading() override {}
  bool CanGoBack() override { return false; }
  void GoBack() override {}

 private:
  std::function<bool(const std::string&)> open_;
  std::function<void(const std::string&)> onError_;
};

}  // namespace tormelix::backend
