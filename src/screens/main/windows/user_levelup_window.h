// Tells what a new player level brings. No screen opens it: it watches the level from login on, and waits its turn
// behind the windows that are showing.
#pragma once

#include "ui/window/window_base.h"

namespace tormelix::USER_LEVELUP_WINDOW {

class clsUserLevelupWindow : public WINDOW_BASE::clsWindowBase {
 public:
  clsUserLevelupWindow(int oldLevel, int newLevel);

 private:
  void Init() override;

  void addRows();
  void addRow(std::string title, std::string value, std::optional<std::string> newValue = {});
  void addChange(std::string title, int from, int to);

  int oldLevel_;
  int newLevel_;
};

std::shared_ptr<clsUserLevelupWindow> Create(int oldLevel, int newLevel);
void Open(int oldLevel, int newLevel);
void Push(int oldLevel, int newLevel);

void SystemStartup();

}  // namespace tormelix::USER_LEVELUP_WINDOW
