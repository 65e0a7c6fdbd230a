/*
 * Builds request addresses, starts the requests and turns JSON answers into values, with malformed
 * text becoming nil instead of an error.
 */
#include "account/web_client.h"

#include "base/json.h"
#include "core/http_request.h"
#include "core/runtime.h"
#include "core/settings.h"

namespace tormelix::web {

std::string UrlOf(std::string_view path, const UrlParamMap& query) {
  std::string url = GetSettings().server;
  // The path brings its own slash, so "host/" and "/path" join as "host/path".
  if (url.ends_with('/')) url.pop_back();
  url += path;
  return query.empty() ? url : url + '?' + EncodeURLParamMap(query);
}

Value ParseObject(std::string_view text) {
  try {
    Value value = JSON::Decode(text);
    // Valid JSON that is a list or a number also counts as nil.
    return value.IsMap() ? value : Value();
  } catch (const Error&) {
    return {};
  }
}

void GetText(const std::string& url, std::function<void(const std::string& text)> onAnswer) {
  HTTP_REQUEST::SendGet(
      url, [onAnswer = std::move(onAnswer)](const HttpResponse& response) { onAnswer(response.text); }, true);
}

}  // namespace tormelix::web
