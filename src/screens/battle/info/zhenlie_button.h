// A formation bonus in a list, and the description that shows while it is held.
#pragma once

#include "screens/battle/info/formation_window.h"

namespace tormelix::ZHENLIE_WINDOW {

class clsZhenlieDesc : public UI_BASE::clsUIBase {
 public:
  clsZhenlieDesc(int zhenlieTypeId, ZHENLIE::ZhenlieStatus status);

 private:
  void Init() override;
  void OnRelease() override;

  int zhenlieTypeId_;
  ZHENLIE::ZhenlieStatus status_;
};

class clsZhenlieButton : public UI_BASE::clsUIBase {
 public:
  struct OCI {
    int ZhenlieTypeId;
    ZHENLIE::ZhenlieStatus Status;
    // Receives the description. It is part of the window, which releases the button.
    engine::Node& Container;
    clsFormationWindow& Window;
  };

  explicit clsZhenlieButton(OCI oci);

  void SetGray(bool gray);

 private:
  void Init() override;
  void OnRelease() override;

  void showDesc();
  void hideDesc();

  OCI oci_;
  std::shared_ptr<clsZhenlieDesc> desc_;
};

// Gives a label the formation's name, in the colour of its level.
void ShowZhenlieName(engine::Widget& label, int zhenlieId);
// What the formation's skill does.
std::string GetZhenlieEffect(int zhenlieId);

}  // namespace tormelix::ZHENLIE_WINDOW
