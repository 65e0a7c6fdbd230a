// The player's own windows: the fleet card, the rename window and the settings.
#pragma once

#include "content/rules/rename.h"
#include "core/object.h"
#include "ui/widget/editor_with_cursor.h"
#include "ui/window/window_base.h"

namespace tormelix {
namespace USER {
class clsUser;
}

namespace CHANGE_USER_NAME_WINDOW {

inline constexpr int CHANGE_NAME_COST = RENAME_RULES::kPriceInSpar;
inline constexpr int NAME_MAX_LENGTH = RENAME_RULES::kNameMaxWidth;
inline constexpr std::string_view VALID_STRING = "_";

// Free while the player has never renamed; every later rename costs the same.
int getChangeNameCost(const USER::clsUser& player);
inline int GetNameMaxLength() { return NAME_MAX_LENGTH; }
inline std::string_view GetValidString() { return VALID_STRING; }

class clsWindow : public WINDOW_BASE::clsWindowBase {
 public:
  clsWindow();

 private:
  void Init() override;
  void OnRelease() override;
  void afterClose() override;

  void askRandomName();
  void onOk();

  std::shared_ptr<EDITOR_WITH_CURSOR::clsEditorWithCursor> input_;
};

std::shared_ptr<clsWindow> Create();

}  // namespace CHANGE_USER_NAME_WINDOW

namespace SYSTEM_SET_WINDOW {

class clsSystemSetWindow : public WINDOW_BASE::clsWindowBase {
 public:
  clsSystemSetWindow();

 private:
  void Init() override;

  void onMusic(bool on);
  void onSound(bool on);
  void onLayout(int layout, bool selected);
  void select(std::string_view path, bool selected);

  int layout_ = 1;
};

}  // namespace SYSTEM_SET_WINDOW

namespace USER_INFO_WINDOW {

class clsWindow : public WINDOW_BASE::clsWindowBase, public Singleton<clsWindow> {
 public:
  clsWindow();

  void UpdateMyInfoPanel();

 private:
  void Init() override;

  void showCombat();
};

std::shared_ptr<clsWindow> Create();

}  // namespace USER_INFO_WINDOW

// Registers the three windows with the features.
namespace PERSONAL_WINDOWS {
void Init();
}

}  // namespace tormelix
