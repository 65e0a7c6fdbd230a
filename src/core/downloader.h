// One file download an object: listen, then Start. It releases itself after EVENT_SUCCEED or EVENT_ERROR.
#pragma once

#include <string>

#include "core/object.h"

namespace tormelix::DOWNLOADER {

struct Progress {
  double Percentage = 0;
  double Now = 0;
  double Total = 0;
};

struct Failure {
  int ErrorCode = 0;
};

inline constexpr EventType<Progress> EVENT_PROGRESS{"EVENT_PROGRESS"};
inline constexpr EventType<> EVENT_SUCCEED{"EVENT_SUCCEED"};
inline constexpr EventType<Failure> EVENT_ERROR{"EVENT_ERROR"};

// The error code of a store path that would leave the download folder. The transport's own codes are positive.
inline constexpr int kRefusedPath = -1;

class clsDownloader : public clsObject {
 public:
  struct OCI {
    std::string Url;
    std::string StorePath;      // Relative to the download folder.
    std::string FullStorePath;  // Wins when it is given.
  };

  explicit clsDownloader(OCI oci) : oci_(std::move(oci)) {}

  void Start();

 private:
  void onProgress(double now, double total);
  void onSucceed();
  void onError(int errorCode);

  OCI oci_;
};

std::shared_ptr<clsDownloader> Create(std::string url, std::string relaStoreName, std::string fullStorePath = {});

}  // namespace tormelix::DOWNLOADER
