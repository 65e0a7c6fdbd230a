// A runtime with no devices, a fresh home and a clock that follows the frames, for the tests of any layer.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/package.h"
#include "core/const.h"
#include "core/file.h"
#include "core/host.h"
#include "core/http.h"
#include "core/native_layer.h"
#include "core/runtime.h"
#include "engine/headless.h"
#include "support/temp_dir.h"

namespace tormelix {

// Keeps the transfers for the test to answer.
struct FakeHttp : HttpTransport {
  struct Pending {
    HttpRequest request;
    std::function<void(const HttpResponse&)> onDone;
  };

  void Send(HttpRequest request, std::function<void(const HttpResponse&)> onDone) override {
    requests.push_back({std::move(request), std::move(onDone)});
  }
  void Download(DownloadRequest request) override { downloads.push_back(std::move(request)); }
  void Poll() override {}
  void CancelAll() override {
    requests.clear();
    downloads.clear();
  }
  bool IsBusy() const override { return false; }

  std::vector<Pending> requests;
  std::vector<DownloadRequest> downloads;
};

struct FakeNative : NativeLayer {
  bool UnpackZipFilesToDir(const std::string&, const std::string&) override { return false; }
  std::optional<std::string> GetDeviceId() override { return "test-device"; }
  void OpenURL(const std::string& url) override { openedUrls.push_back(url); }

  std::vector<std::string> openedUrls;
};

// The host alone, for a test that makes its own runtime or client. A logged error fails the test unless it is taken.
class HostTest : public testing::Test {
 protected:
  ~HostTest() override {
    for (const std::string& error : errors_) ADD_FAILURE() << error;
  }

  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

  TempDir home;
  engine::Headless devices;
  FakeNative native;
  FakeHttp http;
  double now = 1'600'000'000;  // 2020-09-13 20:26:40 in the tests' zone, UTC+8.
  std::vector<std::string> printed;
  Host host{.settings = {.home = home.Path()},
            .platform = devices.AsPlatform(PackageRoots()),
            .native = native,
            .http = http,
            .clock = {[this] { return now; }, [](int64_t) { return 8 * 3600; }},
            .print = [this](std::string_view line) { printed.emplace_back(line); },
            .onError = [this](std::string_view line) { errors_.emplace_back(line); }};

 private:
  std::vector<std::string> errors_;
};

class RuntimeTest : public HostTest {
 protected:
  RuntimeTest() { Restart(); }

  // Makes a new runtime, which sees what the test has changed in `host`.
  void Restart() {
    runtime.reset();
    runtime = std::make_unique<Runtime>(host);
    FILES::Init();
  }

  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
      now += 1.0 / CONST::FRAME_RATE;
      runtime->Step();
    }
  }

  void Seconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds * CONST::FRAME_RATE))); }

  std::unique_ptr<Runtime> runtime;
};

}  // namespace tormelix
