// The directory of every game mode and feature, four tiles to a row and grouped by kind; a tile enters its mode, or
// says why it is shut.
#pragma once

#include "ui/window/window_base.h"

namespace tormelix::GAMEPLAY_OVERVIEW_WINDOW {

inline constexpr int GAMEPLAY_TOTAL_TYPE_NUMBER = 3;
inline constexpr int ENTRY_IN_LIST_TAG = 100101;

class clsGameplayOverviewWindow;

class clsGameplayEntryWidget : public UI_BASE::clsUIBase {
 public:
  clsGameplayEntryWidget(int gameplayId, clsGameplayOverviewWindow& parentWindow);

  int GameplayId;

 private:
  void Init() override;

  void showName();
  void onTouch();

  std::weak_ptr<clsGameplayOverviewWindow> parentWindow_;
};

class clsGameplayListWidget : public UI_BASE::clsUIBase {
 public:
  clsGameplayListWidget(std::vector<int> gameplayIdArray, clsGameplayOverviewWindow& parentWindow);

  std::vector<int> GameplayIdArray;

 private:
  void Init() override;

  clsGameplayOverviewWindow& parentWindow_;
};

class clsGameplayOverviewWindow : public WINDOW_BASE::clsWindowBase {
 public:
  clsGameplayOverviewWindow();

 private:
  void Init() override;
  void afterOpen() override;
};

std::shared_ptr<clsGameplayOverviewWindow> Create();
void Open();
void Init();

}  // namespace tormelix::GAMEPLAY_OVERVIEW_WINDOW
