// The planets and stars of the universe: an animated button with a name plate, which opens a feature.
#pragma once

#include "screens/common/gameplay_entry.h"
#include "screens/common/guide_targets.h"
#include "ui/proto.h"

namespace tormelix::MANUAL_BTN {
class clsArmatureButton;
}
namespace tormelix::PLANET_TITLE {
class clsPlanetTitle;
class clsStarTitle;
}  // namespace tormelix::PLANET_TITLE

namespace tormelix::UNIVERSE {

// On the planet, at every tap, whether or not its feature is open.
using GUIDE_TARGETS::EVENT_TYPE_TOUCH_PLANET;

class clsPlanet : public PROTO::clsProto {
 public:
  clsPlanet(int planetId, double radian) : planetId_(planetId), radian_(radian) {}

  int GetPlanetId() const { return planetId_; }
  // Its angle on the orbit; the front is at a quarter turn.
  double GetRadian() const { return radian_; }
  void SetRadian(double radian) { radian_ = radian; }
  // Of its button.
  engine::Size GetSize() const;
  // Where its button is drawn, on the screen; empty while it is not shown.
  engine::Rect GetBodyBounds() const;
  // Where its button is placed, on the screen, whether or not the map is shown; empty while it is out of sight.
  engine::Rect GetPlacedBounds() const;
  void SetTouchEnabled(bool enabled);
  void UpdateScale(double scale);
  PLANET_TITLE::clsPlanetTitle& GetTitle() const { return *title_; }
  MANUAL_BTN::clsArmatureButton& GetButton() const { return *button_; }
  // After a change of the player's level.
  void UpdatePlanetOpenFunc();

 private:
  void Init() override;

  void bindTap(EntryOrder order);

  int planetId_;
  double radian_;
  std::shared_ptr<MANUAL_BTN::clsArmatureButton> button_;
  std::shared_ptr<PLANET_TITLE::clsPlanetTitle> title_;
};

class clsStar : public PROTO::clsProto {
 public:
  explicit clsStar(int starId) : starId_(starId) {}

  int GetStarId() const { return starId_; }
  void SetTouchEnabled(bool enabled);
  // Keeps its plate readable after a change of the scale at which it is drawn.
  void UpdateTitle();
  PLANET_TITLE::clsStarTitle& GetTitle() const { return *title_; }
  MANUAL_BTN::clsArmatureButton& GetButton() const { return *button_; }
  engine::Rect GetTitleBounds() const;
  // Where its button is drawn, on the screen; empty while it is not shown.
  engine::Rect GetBodyBounds() const;

 private:
  void Init() override;

  void addLightning(const std::string& armatureName, double scale);
  void addRedDot(const std::string& module, engine::Size size);
  void onTap() const;

  int starId_;
  std::shared_ptr<MANUAL_BTN::clsArmatureButton> button_;
  std::shared_ptr<PLANET_TITLE::clsStarTitle> title_;
  std::shared_ptr<PROTO::clsProto> lightning_;
};

}  // namespace tormelix::UNIVERSE
