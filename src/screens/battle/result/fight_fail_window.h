// The defeat window, with its shortcuts to where the heroes grow stronger.
#pragma once

#include <functional>
#include <optional>

#include "battle/fight/battle_result.h"
#include "ui/window/window_base.h"

namespace tormelix::FIGHT_FAIL_WINDOW {

using Callback = std::function<void()>;

class clsWindow : public WINDOW_BASE::clsWindowBase {
 public:
  // Each runs after the window has closed. The shortcuts count as closing.
  struct OCI {
    Callback OnClose = {};
    Callback OnReplay = {};
  };

  explicit clsWindow(OCI oci);

  void SetDamageDataBtnEnabled(const std::optional<DamageInfoMap>& damageInfoMap);

 private:
  void Init() override;
  void OnRelease() override;

  void closeAndRun(Callback callback);

  OCI oci_;
};

std::shared_ptr<clsWindow> Create(Callback closeCallback = {}, Callback replayCallback = {});
std::shared_ptr<clsWindow> Open(Callback closeCallback = {}, Callback replayCallback = {});

}  // namespace tormelix::FIGHT_FAIL_WINDOW
