/*
 * Sends GET and POST requests through the host's transport. The public functions only build the
 * request; send() takes the touch lock if asked and joins unlocking and the caller's callback into
 * one completion handler.
 */
#include "core/http_request.h"

#include "core/host.h"
#include "core/runtime.h"
#include "core/traceback.h"

namespace tormelix::HTTP_REQUEST {
namespace {

void send(HttpRequest request, Callback callFunc, bool isMask) {
  const auto locker = Service<TouchLocker>();
  // Without a provided locker a masked request still goes out, with touches left free.
  std::function<void()> unlock = isMask && locker ? locker->Lock() : nullptr;
  Runtime::Current().GetHost().http.Send(
      std::move(request), [unlock = std::move(unlock), callFunc = std::move(callFunc)](const HttpResponse& response) {
        // Unlocking comes first and is protected separately, so a throwing callback cannot keep
        // touches locked.
        if (unlock) ProtectedCall(unlock);
        if (callFunc) ProtectedCall([&] { callFunc(response); });
      });
}

}  // namespace

void SendGet(const std::string& url, Callback callFunc, bool isMask) {
  send({HttpMethod::Get, url}, std::move(callFunc), isMask);
}

void SendPost(const std::string& url, const std::optional<UrlParamMap>& paramMap, Callback callFunc, bool isMask) {
  HttpRequest request{HttpMethod::Post, url};
  if (paramMap) request.body = EncodeURLParamMap(*paramMap);
  send(std::move(request), std::move(callFunc), isMask);
}

void SendPostWithBody(const std::string& url, std::string body, Callback callFunc, bool isMask) {
  send({HttpMethod::Post, url, std::move(body)}, std::move(callFunc), isMask);
}

}  // namespace tormelix::HTTP_REQUEST
