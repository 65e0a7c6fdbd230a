// The parts of the HUD that follow the player: currencies, energy, the head, red dots and the achievement effects.
#pragma once

#include "content/resource.h"
#include "ui/ui_base.h"

namespace tormelix::IMAGE_TEXT {
class clsImageText;
}

namespace tormelix::MAIN_PANEL {

inline constexpr int BIG_ACHIEVEMNET_CAN_RECEIVE_ARMATURE_TAG = 11010101;
inline constexpr int ACHIEVEMNET_CAN_RECEIVE_ARMATURE_TAG = 11010102;

class StatusDisplays : public clsObject {
 public:
  explicit StatusDisplays(UI_BASE::clsUIBase& hud) : hud_(hud) {}

  // The HUD shows only gas and spar.
  void UpdateResource(ResourceType resourceType);
  void UpdateEnergy();
  void UpdateHeadPanel();
  void SetFlexButtonArmatureEnable(bool flag);
  void SetAchievementButtonArmatureEnable(bool flag);

 private:
  void Init() override;

  void bindResources();
  void bindEnergy();
  void bindHeadPanel();
  void bindSignals();
  void setEffect(std::string_view buttonPath, int tag, bool flag, double scale, engine::Vec2 place);

  UI_BASE::clsUIBase& hud_;
  std::shared_ptr<IMAGE_TEXT::clsImageText> vipText_;
};

}  // namespace tormelix::MAIN_PANEL
