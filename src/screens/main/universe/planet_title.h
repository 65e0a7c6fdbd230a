// The name plates of planets and stars. The name is a picture: one for an open feature, one for a closed one.
#pragma once

#include "ui/ui_base.h"

namespace tormelix::PLANET_TITLE {

inline constexpr int PLANET_SPRITE_NODE_TAG = 1001;
inline constexpr int STAR_SPRITE_NODE_TAG = 1002;

class clsTitleBase : public UI_BASE::clsUIBase {
 public:
  struct OCI {
    engine::Node* parent = nullptr;
    bool isCanOpen = false;
    std::string openPath;
    std::string closePath;
    std::optional<std::string> jsonPath = {};
  };

  // Where the name is drawn, on the screen; empty while it is not shown.
  engine::Rect GetNameBounds();
  // Back to where it stands by its body, and shown if it had stepped back, before the map moves it out of another's
  // way.
  void ReturnHome();
  bool AtHome() const { return GetPosition() == home_; }
  // Hides the name while no place by its body is free.
  void StepBack();
  // By so much on the screen.
  void MoveOnScreen(engine::Vec2 shift);

 protected:
  clsTitleBase(OCI oci, const char* defaultLayout, int nameTag);

  void Init() override;
  void ShowName(bool open);
  // How large the name is drawn as placed, before the plate enlarges itself.
  double placedScale();
  // Enlarges a plate whose parents draw it too small for its name to be read.
  void KeepLegible();
  void SetHome(engine::Vec2 position) { SetPosition(home_ = position); }

 private:
  OCI oci_;
  int nameTag_;
  engine::Vec2 home_;
};

class clsPlanetTitle : public clsTitleBase {
 public:
  explicit clsPlanetTitle(OCI oci)
      : clsTitleBase(std::move(oci), "publish/ui_star_name.json", PLANET_SPRITE_NODE_TAG) {}

  // Below a planet of that radius.
  void SetPlanetCenterPos(double radius);
  // Hides the plate while it is drawn too small to read.
  void onUpdate();
  void UpdateWhenLevelChange(int levelRequirement);
};

class clsStarTitle : public clsTitleBase {
 public:
  explicit clsStarTitle(OCI oci)
      : clsTitleBase(std::move(oci), "publish/ui_main_star_name.json", STAR_SPRITE_NODE_TAG) {}

  // Its lower right corner there, from the star's centre.
  void SetStarCornerPos(engine::Vec2 position);
  // The star calls it after every change of the scale at which it is drawn.
  void onUpdate() { KeepLegible(); }
};

}  // namespace tormelix::PLANET_TITLE
