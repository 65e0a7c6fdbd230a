// An endless background: a picture that tiles, drifting while it is on stage. It covers one picture's size around its
// origin, so put that at the centre of the screen.
#pragma once

#include <string>

#include "core/event_type.h"
#include "core/timer.h"
#include "ui/proto.h"

namespace tormelix::AUTO_SCROLL_BG {

// A device with an accelerometer dispatches its readings on the global target.
inline constexpr EventType<engine::Vec2> EVENT_ACCELERATION{"EVENT_ACCELERATION"};

class clsAutoScrollBg : public PROTO::clsProto {
 public:
  struct OCI {
    std::string imgPath;
    // In units a second.
    double vx = 80;
    double vy = 60;
  };

  explicit clsAutoScrollBg(OCI oci) : imgPath_(std::move(oci.imgPath)), velocity_{oci.vx, oci.vy} {}

  void SetVelocity(double vx, double vy) { velocity_ = {vx, vy}; }
  void SetVX(double vx) { velocity_.x = vx; }
  void SetVY(double vy) { velocity_.y = vy; }

  // The drift, which is wrapped into one picture's size below zero.
  engine::Vec2 GetMoveNodePosition() const;
  void SetMoveNodePosition(engine::Vec2 offset);

  void EnableAutoScroll(bool enabled);
  // Lets the tilt of the device speed the drift up.
  void EnableAcc(bool enabled);

 private:
  void Init() override;
  void OnRelease() override;

  engine::Node& moveNode() const;
  void drift();

  std::string imgPath_;
  engine::Vec2 velocity_;
  engine::Vec2 acceleration_;
  engine::Size spriteSize_;
  TIMER::TimerKey timerId_;
  EVENT::ListenerRef accListener_;
};

std::shared_ptr<clsAutoScrollBg> Create(std::string imagePath);

}  // namespace tormelix::AUTO_SCROLL_BG
