// The description of an item that stands above a cell for as long as the finger rests on it.
#pragma once

#include <memory>

#include "ui/ui_base.h"

namespace tormelix::HELD_TIP {

// Shows the tip of `count` of the item over `cell`, under `tag` on `window`, from the next frame; a later one replaces
// it. Hide removes it.
class clsHeldTip {
 public:
  explicit clsHeldTip(UI_BASE::clsUIBase& window) : window_(window) {}
  ~clsHeldTip() { Hide(); }

  void Show(const engine::Node& cell, int itemTypeId, int count, int tag);
  void Hide();

 private:
  UI_BASE::clsUIBase& window_;
  std::shared_ptr<UI_BASE::clsUIBase> tip_;
};

}  // namespace tormelix::HELD_TIP
