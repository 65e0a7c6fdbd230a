// One nebula: planets that circle a star in perspective. They turn by themselves, and can be dragged and flung.
#pragma once

#include <map>
#include <vector>

#include "core/geometry.h"
#include "core/timer.h"
#include "screens/main/universe/bodies.h"
#include "screens/main/universe/star_map.h"
#include "ui/widget/drag_fling.h"

namespace tormelix {
struct UniverseNebularRow;
}

namespace tormelix::UNIVERSE {

// In radians a second.
inline constexpr double DefaultAngularV = kHalfTurn / 60;
inline constexpr double MaxAngularV = kFullTurn / 3;

class clsNebular : public PROTO::clsProto {
 public:
  using PlanetMap = std::map<int, std::shared_ptr<clsPlanet>>;

  clsNebular(int nebularId, const MapArea& area) : nebularId_(nebularId), area_(area) {}

  int GetNebularId() const { return nebularId_; }
  const PlanetMap& GetPlanetMap() const { return planetMap_; }
  const std::shared_ptr<clsStar>& GetStar() const { return star_; }
  double GetAngularV() const { return angularV_; }
  bool GetStopWhirl() const { return stopWhirl_; }

  // Turns the planet to the front the shorter way. The nebula then stays still until it is flung.
  void MoveToPlanet(int planetId, std::function<void()> callback);
  // Of the star and every planet.
  void SetTouchEnabled(bool enabled);
  void SetMoveEnabled(bool enabled) { dragListener_->enabled = enabled; }
  void UpdateFuncOpen();
  // Turns the planets for so many seconds, and puts them where they are seen.
  void RefreshPlanetPos(double deltaT = 0);
  // The highest on the screen that the body of a planet reaches, all the way round, of those that pass between left
  // and right; the planets are left where they were.
  double HighestPassBetween(double left, double right);
  // Puts the planets at each of that many even steps of a whole turn in turn, and looks at them there; they are then
  // put back where they were.
  void LookRound(int samples, const std::function<void()>& look);
  // Called whenever its bodies have moved on the screen; when they turn by themselves, on a frame's timer, the turned
  // callback is called instead if there is one.
  void SetMovedCb(std::function<void()> cb) { movedCb_ = std::move(cb); }
  void SetTurnedCb(std::function<void()> cb) { turnedCb_ = std::move(cb); }

 private:
  struct PerspParams {
    GEOMETRY::ViewFactors k;
    double D = 0;
    double R = 0;
  };
  void Init() override;

  void addDragLayer();
  void addBodies(const UniverseNebularRow& row);
  void shareTouches();
  const MANUAL_BTN::clsArmatureButton* bodyAt(engine::Vec2 world) const;
  void placePlanets(double deltaT);
  void refresh(double deltaT, const std::function<void()>& moved);
  void whirl();
  void onDragBegan(double x);
  void onDragMoved(double x);
  void onDragEnded(double x);

  int nebularId_;
  MapArea area_;
  PerspParams perspParams_;
  double radiusA_ = 0;
  double radiusB_ = 0;
  std::shared_ptr<clsStar> star_;
  PlanetMap planetMap_;
  // The button of each body, by the body's node.
  std::map<const engine::Node*, const MANUAL_BTN::clsArmatureButton*> buttons_;

  double angularV_ = DefaultAngularV;
  bool stopWhirl_ = false;
  bool isAutoAcc_ = true;
  TIMER::TimerKey whirlTimer_;
  TIMER::TimerKey arrivalTimer_;
  engine::NodePtr blockingLayer_;
  std::function<void()> movedCb_;
  std::function<void()> turnedCb_;

  std::shared_ptr<engine::TouchListener> dragListener_;
  // Timed by the clock of the day, as the carousel's turn is.
  DRAG_FLING::clsFingerTrack finger_;
};

}  // namespace tormelix::UNIVERSE
