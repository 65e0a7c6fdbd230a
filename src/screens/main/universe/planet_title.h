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

 protected:
  clsTitleBase(OCI oci, const char* defaultLayout, int nameTag);

  void Init() override;
  void ShowName(bool open);
  // How large the name is drawn as placed, before the plate enlarges itself.
  double placedScale();
  // Enlarges a plate whose parents draw it too small for its name to be read.
  void KeepLegible();

 private:
  OCI oci_;
  int nameTag_;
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

  // Where the name is drawn, on the screen.
  engine::Rect GetNameBounds();

  // The star calls it after every change of the scale at which it is drawn.
  void onUpdate() { KeepLegible(); }
};

}  // namespace tormelix::PLANET_TITLE
