/*
 * Starts one HTTP download and turns its callbacks into events. The events are dispatched before
 * the release, so listeners hear the outcome first.
 */
#include "core/downloader.h"

#include "base/disk.h"
#include "core/global.h"
#include "core/host.h"
#include "core/http.h"

namespace tormelix::DOWNLOADER {

void clsDownloader::Start() {
  if (oci_.FullStorePath.empty()) {
    // The check covers only the relative path, as a given full path is used unchanged. A refusal
    // is dispatched before `Start` returns.
    if (!IsContainedPath(oci_.StorePath)) return onError(kRefusedPath);
    oci_.FullStorePath = GGetDownloadDirFullPath() + "/" + oci_.StorePath;
  }
  // The completion callback holds a reference, so the object outlives a caller that drops it;
  // releasing it silences both callbacks.
  Runtime::Current().GetHost().http.Download(
      {.url = oci_.Url,
       .fullPath = oci_.FullStorePath,
       .onProgress = IfAlive(this, [this](double now, double total) { onProgress(now, total); }),
       .onDone = [self = Ref(this)](int errorCode) {
         if (!self->IsReleased()) errorCode == 0 ? self->onSucceed() : self->onError(errorCode);
       }});
}

void clsDownloader::onProgress(double now, double total) {
  // With no known total the percentage stays 0.
  DispatchEvent(EVENT_PROGRESS, {.Percentage = total > 0 ? 100 * now / total : 0, .Now = now, .Total = total});
}

void clsDownloader::onSucceed() {
  DispatchEvent(EVENT_SUCCEED);
  Release();
}

void clsDownloader::onError(int errorCode) {
  DispatchEvent(EVENT_ERROR, {errorCode});
  Release();
}

std::shared_ptr<clsDownloader> Create(std::string url, std::string relaStoreName, std::string fullStorePath) {
  return New<clsDownloader>({std::move(url), std::move(relaStoreName), std::move(fullStorePath)});
}

}  // namespace tormelix::DOWNLOADER
