// What the player arranges a team with: the buttons of the role list, the units on the grid, and the picture that
// follows the finger between them.
#pragma once

#include "content/tables/role_table.h"
#include "screens/battle/held_tip.h"
#include "ui/ui_base.h"

namespace tormelix::TEAM_PANEL {

class clsRoleTipPanel;
class clsTeamConfigPanel;

inline constexpr double GRID_SCALE = 0.96;

// One of the player's roles with its level, stars and quality. Releasing it takes it off the screen.
class clsRoleFace : public UI_BASE::clsUIBase {
 public:
  int GetRoleTypeId() const { return roleTypeId_; }
  const RoleRow& GetRow() const;
  const Footprint& GetCapacity() const { return GetRow().InitCapacity; }

 protected:
  // The screen releases all its widgets.
  clsRoleFace(clsTeamConfigPanel& configPanel, int roleTypeId);

  void Init() override;
  void OnRelease() override;

  clsTeamConfigPanel& GetConfigPanel() const { return configPanel_; }
  // In place of the thumbnail, a card as large as the cells that the role takes, centred on the widget's position.
  void ShowCard();
  // From now on it hears the touches that begin on its picture.
  void Listen(bool swallows);
  // Which point of its picture lies under a world point, as fractions of the picture's width and height.
  engine::Vec2 PointOfPicture(engine::Vec2 world) const;
  virtual void OnTouch(const engine::Touch&) {}

 private:
  clsTeamConfigPanel& configPanel_;
  int roleTypeId_;
};

// It lives for one touch, and starts hidden.
class clsPointerImage : public clsRoleFace {
 public:
  clsPointerImage(clsTeamConfigPanel& configPanel, int roleTypeId) : clsRoleFace(configPanel, roleTypeId) {}

  // The point of the picture, as fractions of its size, that stays under the finger; its middle at first.
  void Hold(engine::Vec2 point) { held_ = point; }
  // Under the finger by the point held, or on the lit cells that the finger is on.
  void MoveTo(engine::Vec2 finger);
  // Tests the place under it, whether it is shown or not.
  void OnMove();
  // What the last test answered; none before the first.
  std::optional<int> GetGridIndex() const { return gridIndex_; }

 private:
  void Init() override;

  std::optional<int> gridIndex_;
  engine::Vec2 held_{0.5, 0.5};
};

class clsSoldierInfoButton : public clsRoleFace {
 public:
  clsSoldierInfoButton(clsTeamConfigPanel& configPanel, int roleTypeId) : clsRoleFace(configPanel, roleTypeId) {}

  // The touch goes on to the list, which scrolls until the finger leaves it sideways.
  void AddButtonEvent() { Listen(false); }
  // A disabled button is grey, and shows the tip while it is held.
  void SetTouchEnabled(bool enabled, std::string tip = {});
  // The base cell on which the unit that it holds up would be placed if let go now; none when it holds none up, or
  // it would be placed nowhere.
  std::optional<int> GetLanding() const;

 private:
  void OnRelease() override;
  void OnTouch(const engine::Touch& touch) override;

  void press(engine::Vec2 finger);
  void drag(engine::Vec2 finger);
  // False when the unit was let go over cells that cannot take it.
  bool drop();
  void endPress();

  bool touchEnabled_ = true;
  std::string disabledMessage_;
  HeldTip disabledTip_;
  std::shared_ptr<clsPointerImage> pointerImage_;
  bool mayShowPointer_ = false;
  std::shared_ptr<clsRoleTipPanel> roleTipPanel_;
};

// A unit on the grid.
class clsMoveButton : public clsRoleFace {
 public:
  clsMoveButton(clsTeamConfigPanel& configPanel, int roleTypeId, int gridIndex)
      : clsRoleFace(configPanel, roleTypeId), gridIndex_(gridIndex) {}

  // Its base cell.
  int GetGridIndex() const { return gridIndex_; }

 private:
  void Init() override;
  void OnRelease() override;
  void OnTouch(const engine::Touch& touch) override;

  void lift(engine::Vec2 finger);
  void putDown(std::optional<int> hover);

  int gridIndex_;
  std::shared_ptr<clsPointerImage> pointerImage_;
};

}  // namespace tormelix::TEAM_PANEL
