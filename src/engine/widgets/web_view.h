// The widget that stands for a web page.
#pragma once

#include <string>

#include "engine/widgets/widget.h"

namespace tormelix::engine {

// The place of a web page. The platform's Browser shows the page; on the desktop it does so in a window of its own.
class WebView : public Widget {
 public:
  explicit WebView(Director& director) : Widget(director) {}

  void Load(const std::string& url);
  void StopLoading();
  bool CanGoBack() const;
  // Does nothing on the first page.
  void GoBack();

 protected:
  NodePtr CloneSelf() const override { return std::make_shared<WebView>(*this); }
};

}  // namespace tormelix::engine
