// The HUD's palette: a flex button that slides out two panels of feature buttons. While it moves, none takes a touch.
#pragma once

#include "ui/ui_base.h"

namespace tormelix::ARMATURE {
class clsArmature;
}

namespace tormelix::MAIN_PANEL {

class Palette : public clsObject {
 public:
  explicit Palette(UI_BASE::clsUIBase& hud);

  bool GetFuncOpened() const { return funcOpened_; }
  // With `btnFlag` the panels jump instead of sliding.
  void DisplayPalette(bool flag, bool btnFlag = false);
  // Closed at once, the flex button's look included.
  void Reset();
  void ShowFuncPanel(bool visible);
  // Where the right-hand column and the bottom row stand on the screen once open, whether or not they are.
  engine::Rect GetOpenColumnBounds() const { return right_.OpenBounds(); }
  engine::Rect GetOpenRowBounds() const { return bottom_.OpenBounds(); }

  void SetPaletteEnabled(bool flag);
  void SetFlexButtonEnabled(bool flag) { flexButton_.SetTouchable(flag); }
  void SetBottomEnabled(bool flag) { bottom_.panel.SetEnabled(flag); }
  void SetRightEnabled(bool flag) { right_.panel.SetEnabled(flag); }

 private:
  struct Drawer {
    // `direction` is the way out, in its own widths and heights.
    Drawer(engine::Widget& widget, engine::Vec2 direction);

    engine::Rect OpenBounds() const;

    engine::Widget& panel;
    engine::Vec2 closedPlace;
    engine::Vec2 openPlace;
  };

  void Init() override;

  void openFuncPanel(bool flag, bool btnFlag);
  void openFlexButton(bool flag, std::function<void()> callFunc);
  void onClosed();
  void countDown();

  UI_BASE::clsUIBase& hud_;
  engine::Widget& flexButton_;
  Drawer bottom_;
  Drawer right_;
  std::shared_ptr<ARMATURE::clsArmature> flexArmature_;
  bool funcOpened_ = false;
  bool moving_ = false;
  // Of an opening's two slides and one animation, how many have yet to end.
  int pendingCount_ = 0;
};

}  // namespace tormelix::MAIN_PANEL
