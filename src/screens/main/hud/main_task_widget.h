// The main-quest strip of the HUD: it names the nebula that is next in the campaign, and leads there with one tap.
#pragma once

#include "ui/ui_base.h"

namespace tormelix::MAIN_TASK_WIDGET {

class clsMainTaskWidget : public UI_BASE::clsUIBase {
 public:
  struct OCI {
    engine::Node& Parent;
    // The HUD's two buttons that slide it in and out.
    engine::Widget& c_BtnShow;
    engine::Widget& c_BtnHide;
    std::string Text;
    std::function<void()> Callback;
  };

  explicit clsMainTaskWidget(OCI oci) : clsUIBase({.jsonPath = "publish/ui_main_task.json"}), oci_(std::move(oci)) {}

  void Refresh();

 private:
  void Init() override;

  void slide(bool in);
  void rest(bool shown);

  OCI oci_;
};

// The caller adds it to `parent`.
std::shared_ptr<clsMainTaskWidget> Create(engine::Node& parent, engine::Widget& c_btnShow, engine::Widget& c_btnHide);

}  // namespace tormelix::MAIN_TASK_WIDGET
