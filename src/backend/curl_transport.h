// HTTP requests and downloads through libcurl. In the game all of its work happens in Poll, which never waits.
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

  // Waits until every transfer has ended, so that the next Poll reports them all. For runs that must not depend on how
  // long a server takes.
  void AwaitAll();

 private:
  struct Transfers;
  std::unique_ptr<Transfers> transfers_;
};

}  // namespace tormelix::backend
