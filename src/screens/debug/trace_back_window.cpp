/*
 * Shows a text in a scrollable window and, for script errors, holds the game still behind it. Init
 * installs Sink as the TraceBackWindow service, and Sink prepares the error text, fills the window
 * and arranges the pause. The free Open only shows its text and never pauses. Both ways share the
 * close button, which unpauses the director whoever paused it.
 */
#include "screens/debug/trace_back_window.h"

#include "account/version.h"
#include "base/package.h"
#include "base/text.h"
#include "core/runtime.h"
#include "core/traceback.h"
#include "engine/director.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "ui/ui_helpers.h"

namespace tormelix::TRACE_BACK_WINDOW {
namespace {

constexpr double kFontSize = 28;

// The error handler's window: it shows the error under the revision, and pauses the game once it has opened.
struct Sink : TraceBackWindow {
  void Open(const std::string& text) override {
    std::string shown = "svn RevNo.: " + VERSION::GetSvnVersion(false) + "\n" + text;
    // Paths are shown from the package's folder on.
    shown = ReplaceAll(shown, PackageDir() + "/", "");
    const auto window = Create();
    window->SetMsg(shown);
    // The pause waits for the opened event because a stopped frame loop could not finish the
    // opening. The listener is added before Open so that the event cannot be missed.
    window->AddEventListener(*window, WINDOW_BASE::EVENT_WINDOW_OPENED, [] { GetDirector().SetPaused(true); });
    window->Open();
  }
};

}  // namespace

clsWindow::clsWindow()
    : clsWindowBase({.jsonPath = "publish/ui_debug_trace.json",
                     .OpenType = WINDOW_BASE::OPEN_SCALE,
                     .IsBucketBottom = false,
                     .MaskColor = engine::Color::Of(0, 0, 0, 100)}) {}

void clsWindow::Init() {
  clsWindowBase::Init();
  config();
}

void clsWindow::config() {
  SetBtnClickedCB("panel.btn_close", [this] {
    Close();
    GetDirector().SetPaused(false);
  });
}

// Each call adds another label to the scroll view; earlier text is not replaced.
void clsWindow::SetMsg(const std::string& msg) {
  auto& view = Child<engine::ScrollView>("panel.scrollview");
  const auto label = GetDirector().Make<engine::Label>(msg, kFontSize);
  label->SetSize({view.GetSize().width - 16, 0});
  view.AddChild(label);
  UI_BASE::RefreshScrollViewSize(view);
}

std::shared_ptr<clsWindow> Create() { return WINDOW_BASE::Create<clsWindow>(); }

std::shared_ptr<clsWindow> Open(const std::string& msg) {
  auto window = Create();
  window->SetMsg(msg);
  window->Open();
  return window;
}

void Init() { Service<TraceBackWindow>() = std::make_shared<Sink>(); }

}  // namespace tormelix::TRACE_BACK_WINDOW
