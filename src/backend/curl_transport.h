// HTTP requests and downloads through libcurl. All of its work happens in Poll, which never waits.
#pragma once

#include <memory>

#include "core/http.h"

namespace tormelix::backend {

class CurlTransport : public HttpTransport {
 public:
  // A server's certificate must come from an authority that the system trusts, or from one in the given PEM file.
  explicit CurlTransport(std::string authorityFile = {});
  ~CurlTransport() override;

  void Send(HttpRequest request, std::function<void(const HttpResponse&)> onDone) override;
  // The file appears only once it is whole. Error codes are libcurl's.
  void Download(DownloadRequest request) override;
  void Poll() override;
  void CancelAll() override;
  bool IsBusy() const override;

 private:
  struct Transfers;
  std::unique_ptr<Transfers> transfers_;
};

}  // namespace tormelix::backend
