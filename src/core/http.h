// The transfers that the backend performs. They never block a frame, and call back only from Poll.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tormelix {

enum class HttpMethod { Get, Post };

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::optional<std::string> body;
};

struct HttpResponse {
  int status = 0;  // 0 when no answer came.
  std::string text;
};

struct DownloadRequest {
  std::string url;
  std::string fullPath;
  std::function<void(double now, double total)> onProgress;
  std::function<void(int errorCode)> onDone;  // 0 when the whole file was stored.
};

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;

  virtual void Send(HttpRequest request, std::function<void(const HttpResponse&)> onDone) = 0;
  virtual void Download(DownloadRequest request) = 0;

  // The runtime polls once a frame, and cancels when it ends; no callback follows a cancellation.
  virtual void Poll() = 0;
  virtual void CancelAll() = 0;
  virtual bool IsBusy() const = 0;
};

}  // namespace tormelix
