// The service panel, which slides in from the HUD's left edge: re-login, the forum and customer service, as far as the
// build's channel allows them.
#pragma once

#include "ui/ui_base.h"

namespace tormelix::GM_WIDGET {

class clsGMButton : public UI_BASE::clsUIBase {
 public:
  clsGMButton(std::string iconPath, UI_BASE::ClickCb action);

 private:
  void Init() override;

  std::string iconPath_;
  UI_BASE::ClickCb action_;
};

class clsGMWidget : public UI_BASE::clsUIBase, public Singleton<clsGMWidget> {
 public:
  clsGMWidget(engine::Node& parent, engine::Widget& showButton);

  // With `init` it takes its place at once, and stays as visible as it is.
  void Show(bool init = false);
  void Hide(bool init = false);

 private:
  void Init() override;

  void addButton(std::string iconPath, UI_BASE::ClickCb action);
  void setOwnButtonsEnabled(bool enabled);
  void moveTo(double x, bool atOnce, std::function<void()> arrived);

  engine::Widget& showButton_;
  double buttonsWidth_ = 0;
};

// The arguments matter only the first time.
std::shared_ptr<clsGMWidget> Create(engine::Node& c_parent, engine::Widget& c_showBtn);

}  // namespace tormelix::GM_WIDGET
