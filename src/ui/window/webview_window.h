// A web page in a window, with back and close buttons.
#pragma once

#include <string>

namespace tormelix::WEBVIEW_WINDOW {

void OpenWebView(std::string url);

}  // namespace tormelix::WEBVIEW_WINDOW
