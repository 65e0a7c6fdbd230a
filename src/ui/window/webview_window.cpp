/*
 * Opens a window that holds a web view inside its panel. Init creates and attaches the view at
 * once, but leaves sizing it and loading the address to a timer callback.
 */
#include "ui/window/webview_window.h"

#include "core/timer.h"
#include "engine/director.h"
#include "engine/widgets/web_view.h"
#include "ui/window/window_base.h"

namespace tormelix::WEBVIEW_WINDOW {
namespace {

class clsWebView : public WINDOW_BASE::clsWindowBase {
 public:
  explicit clsWebView(std::string url)
      : clsWindowBase({.jsonPath = "publish/ui_main_webview.json"}), url_(std::move(url)) {}

 private:
  void Init() override {
    clsWindowBase::Init();
    const auto view = GetDirector().Make<engine::WebView>();
    Child("web_panel").AddChild(view);
    // The view knows its place on the screen only once the window is open.
    TIMER::ObjCallOnce(this, 0, [this, view] {
      view->SetSize(Child("web_panel").GetSize());
      view->Load(url_);
    });
    // Goes back within the page's history; the window stays open.
    SetBtnClickedCB("title_panel.btn_return", [view] { view->GoBack(); });
    SetBtnClickedCB("title_panel.btn_close", [this, view] {
      // Loading stops first, because Close goes on to release the window.
      view->StopLoading();
      Close();
    });
  }

  std::string url_;
};

}  // namespace

void OpenWebView(std::string url) { WINDOW_BASE::Open<clsWebView>(std::move(url)); }

}  // namespace tormelix::WEBVIEW_WINDOW
