// One GET or POST a call. The callback runs after a failure too; with `isMask`, touches are locked until then.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/text.h"
#include "core/http.h"

namespace tormelix::HTTP_REQUEST {

using Callback = std::function<void(const HttpResponse&)>;

// Provided by the window manager through Service<>().
struct TouchLocker {
  virtual ~TouchLocker() = default;
  // Locks touches, and answers the function that undoes this one lock.
  virtual std::function<void()> Lock() = 0;
};

void SendGet(const std::string& url, Callback callFunc = {}, bool isMask = false);
void SendPost(const std::string& url, const std::optional<UrlParamMap>& paramMap, Callback callFunc = {},
              bool isMask = false);
void SendPostWithBody(const std::string& url, std::string body, Callback callFunc = {}, bool isMask = false);

}  // namespace tormelix::HTTP_REQUEST
