// The window in which a development run shows a script error: the revision, the place, the cause and the backtrace,
// scrollable, over a dimming mask. The error handler pauses the frame loop once it has opened; its close resumes it.
#pragma once

#include <memory>
#include <string>

#include "ui/window/window_base.h"

namespace tormelix::TRACE_BACK_WINDOW {

class clsWindow : public WINDOW_BASE::clsWindowBase {
 public:
  clsWindow();

  // Puts the text into the scroll view, which grows to hold it.
  void SetMsg(const std::string& msg);

 private:
  void Init() override;
  void config();
};

// Not yet open; every call makes another.
std::shared_ptr<clsWindow> Create();
std::shared_ptr<clsWindow> Open(const std::string& msg);

// Makes this window the error handler's.
void Init();

}  // namespace tormelix::TRACE_BACK_WINDOW
