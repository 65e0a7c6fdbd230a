// The directory of every game mode and feature, four tiles to a row and grouped by kind; a tile enters its mode, or
// says why it is shut.
#pragma once

#include "screens/common/guide_targets.h"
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

  // The button of the tile at that position in the row, counted from 0.
  engine::Widget* GetTileButton(size_t position) const;

 private:
  void Init() override;

  clsGameplayOverviewWindow& parentWindow_;
  std::vector<std::shared_ptr<clsGameplayEntryWidget>> tiles_;
};

class clsGameplayOverviewWindow : public WINDOW_BASE::clsWindowBase, public GUIDE_TARGETS::Directory {
 public:
  clsGameplayOverviewWindow();

  engine::Widget* ShowTile(int gameplayId) override;

 private:
  void Init() override;
  void afterOpen() override;

  std::vector<std::shared_ptr<clsGameplayListWidget>> rows_;
};

std::shared_ptr<clsGameplayOverviewWindow> Create();
void Open();
void Init();

}  // namespace tormelix::GAMEPLAY_OVERVIEW_WINDOW
