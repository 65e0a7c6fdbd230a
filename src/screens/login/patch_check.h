// The player's side of a hot update: the offer, the download's progress, and the restart into the patched copy.
#pragma once

#include "ui/window/window_base.h"

namespace tormelix::LOGIN_WINDOW {

class clsPatchDownLoadWindow : public WINDOW_BASE::clsWindowBase {
 public:
  clsPatchDownLoadWindow();

  void updateProgress(double percent);
  void SetMsg(std::string_view text) { SetLabelText("update_panel.text", text); }

 private:
  void Init() override;
};

std::shared_ptr<clsPatchDownLoadWindow> CreatePatchDownLoadWindow();

struct PatchOutcomes {
  std::function<void()> onUpToDate;
  // Runs when the failure's box has been shown.
  std::function<void()> onFailure;
};

// A merged patch restarts the client logic, and so does the button of the failure's box.
void CheckForPatch(PatchOutcomes outcomes);

}  // namespace tormelix::LOGIN_WINDOW
