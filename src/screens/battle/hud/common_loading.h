// The layer that covers a screen while it loads: a picture, a tip drawn at random, and the progress.
#pragma once

#include <string>

#include "battle/battle_screens.h"
#include "ui/ui_base.h"

namespace tormelix::LOADINGBAR {
class clsLoadingBar;
}

namespace tormelix::COMMON_LOADING {

class clsCommonLoadingLayer : public UI_BASE::clsUIBase, public LoadingView {
 public:
  struct OCI {
    int Count = 0;  // How many steps make 100%.
    std::string BackgroundImage = {};
    std::string Text = {};  // A caption over the bar.
  };

  explicit clsCommonLoadingLayer(OCI oci);

  void AddProgress(int steps = 1) override;
  void Dispose() override;

 private:
  void Init() override;
  void OnRelease() override;

  void centreBackground();
  void showTip();

  OCI oci_;
  std::shared_ptr<LOADINGBAR::clsLoadingBar> loadingBar_;
};

// The caller places it, and disposes of it.
std::shared_ptr<clsCommonLoadingLayer> Create(int count, std::string backgroundImage = {}, std::string text = {});

}  // namespace tormelix::COMMON_LOADING
