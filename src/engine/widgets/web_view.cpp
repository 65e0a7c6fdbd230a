/*
 * Passes each request to the platform's browser and keeps no page state; Load hands over the
 * bounds that the widget has at that moment.
 */
#include "engine/widgets/web_view.h"

#include "engine/director.h"

namespace tormelix::engine {

void WebView::Load(const std::string& url) { GetDirector().GetPlatform().browser.Load(url, GetWorldBounds()); }

void WebView::StopLoading() { GetDirector().GetPlatform().browser.StopLoading(); }

bool WebView::CanGoBack() const { return GetDirector().GetPlatform().browser.CanGoBack(); }

void WebView::GoBack() {
  if (CanGoBack()) GetDirector().GetPlatform().browser.GoBack();
}

}  // namespace tormelix::engine
