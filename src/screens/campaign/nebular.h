// A nebula's planets on one track: which of them the player has reached, their stars, and the lines between them.
#pragma once

#include "screens/campaign/planet_road.h"
#include "ui/ui_base.h"

namespace tormelix {

// clang-format off
namespace ASSESS_STAR { class clsWidget; }
// clang-format on

namespace CHART_NEBULAR_LAYER {

// It dispatches its road's EVENT_BATTLE_WIN again, on itself. Releasing it takes it off the screen, and ends the road.
class clsNebular : public UI_BASE::clsUIBase {
 public:
  struct OCI {
    int NebularId;
    ChartTag TagType;
  };

  explicit clsNebular(OCI oci);

  int GetNebularId() const { return oci_.NebularId; }
  ChartTag GetTagType() const { return oci_.TagType; }
  std::string_view GetNebularName() const;

  // Lights the planets up to that one, and puts the marker on it.
  void UpdateProgress(int progress);

 private:
  // What stands beside a planet's button.
  struct Planet {
    std::shared_ptr<ASSESS_STAR::clsWidget> stars;
    ArmatureRef effect;  // Null unless its row names one.
  };

  void Init() override;
  void OnRelease() override;

  void configPlanet(int planetId);
  ArmatureRef addEffect(std::string_view name, int zOrder, int tag = -1);
  engine::Widget& buttonOf(int planetId) const;

  OCI oci_;
  std::map<int, Planet> planets_;
  ArmatureRef marker_;
  std::shared_ptr<clsPlanetRoad> road_;
};

}  // namespace CHART_NEBULAR_LAYER
}  // namespace tormelix
