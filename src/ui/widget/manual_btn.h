// Buttons that are no part of a layout, such as planets: free nodes with a hit box centred on their origin. They do
// not swallow touches, so the map beneath them can still be dragged.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "ui/proto.h"

namespace tormelix::engine {
class Sprite;
}
namespace tormelix::ARMATURE {
class clsArmature;
}

namespace tormelix::MANUAL_BTN {

// A button never gives itself SELECTED or UNSELECT; those are for its owner.
enum class STATUS_MAP { UNTOUCH = 1, TOUCHED, SELECTED, UNSELECT, DISABLED };

class clsButton : public PROTO::clsProto {
 public:
  struct OCI {
    engine::Node* parent = nullptr;
    double width = 0;
    double height = 0;
    STATUS_MAP status = STATUS_MAP::UNTOUCH;
  };
  // Gets where the touch ended, in world space.
  using ClickCb = std::function<void(clsButton&, engine::Vec2)>;
  using StatusCb = std::function<void(clsButton&, STATUS_MAP)>;

  explicit clsButton(OCI oci) : oci_(oci) {}

  // Of the hit box, unscaled.
  double GetWidth() const { return oci_.width; }
  double GetHeight() const { return oci_.height; }
  void SetWidth(double width) { oci_.width = width; }
  void SetHeight(double height) { oci_.height = height; }
  STATUS_MAP GetStatus() const { return oci_.status; }
  // Shows only with the next updateTouchEffect.
  void SetStatus(STATUS_MAP status) { oci_.status = status; }

  // The callbacks end with the button's release.
  void SetOnClickCb(ClickCb callback) { onClickCb_ = std::move(callback); }
  void registerOnClick(ClickCb callback) { SetOnClickCb(std::move(callback)); }
  void registerUpdateStatusHandler(const std::string& key, StatusCb handler) { eventCbMap_[key] = std::move(handler); }

  void updateTouchEffect() { updateButtonStatus(GetStatus()); }
  // With node events on, leaving the stage disables the button and entering it enables it.
  void setTouchEnabled(bool enabled);
  void SetSwallowEvent(bool swallows) { listener_->swallows = swallows; }
  bool testHit(engine::Vec2 world) const;
  // Decides in place of the box where a touch counts, for an owner that shares touches out among its buttons; none
  // gives the box back.
  void SetHitTest(std::function<bool(engine::Vec2)> test) { hitTest_ = std::move(test); }
  bool IsTouchEnabled() const { return listener_->enabled; }
  // Its middle, and the half of the box's longer side, on the screen.
  engine::Vec2 GetWorldMiddle() const;
  double GetWorldReach() const;

 protected:
  void Init() override;
  void OnRelease() override;

  // Tells the observers. An override calls it first, then changes its look.
  virtual void updateButtonStatus(STATUS_MAP status);
  void SetHitBox(engine::Size size);
  bool isInBox(engine::Vec2 world) const;

 private:
  void registerEventFunc();
  void changeStatus(STATUS_MAP status);
  void onTouchEnded(engine::Touch& touch);
  // Takes this frame's one click, and answers whether it was still free.
  bool autoLock();

  OCI oci_;
  std::shared_ptr<engine::TouchListener> listener_;
  ClickCb onClickCb_;
  std::map<std::string, StatusCb> eventCbMap_;
  std::optional<engine::Vec2> pressStart_;
  std::function<bool(engine::Vec2)> hitTest_;
  bool locked_ = false;
};

// As large as its armature's box.
class clsArmatureButton : public clsButton {
 public:
  struct OCI {
    engine::Node* parent = nullptr;
    std::string ArmatureName;
    std::string animateName;
    double rotation = 0;
    double scale = 1;
    int loop = -1;
  };
  using Callback = std::function<void()>;

  explicit clsArmatureButton(OCI oci) : clsButton({.parent = oci.parent}), look_(std::move(oci)) {}

  void setArmatureByName(std::string_view name, double rotation = 0, double scale = 1);
  // A `loop` of 1 plays once, and -1 without end.
  void Play(std::string_view animateName, int loop = -1, Callback stopCb = {}, Callback beginCb = {},
            Callback endCb = {});
  // Whether its armature, as it is posed now, is drawn at that world point more opaque than a glow.
  bool IsDrawnAt(engine::Vec2 world) const;

 protected:
  void Init() override;
  void OnRelease() override;

 private:
  OCI look_;
  std::shared_ptr<ARMATURE::clsArmature> armature_;
};

// One picture of a loaded sheet, which darkens when pressed or disabled.
class clsSpriteFrameButton : public clsButton {
 public:
  struct OCI {
    engine::Node* parent = nullptr;
    std::string spriteFrameName;  // Without ".png".
  };

  explicit clsSpriteFrameButton(OCI oci)
      : clsButton({.parent = oci.parent}), firstFrameName_(std::move(oci.spriteFrameName)) {}

  void setSpriteWithFrameName(std::string_view frameName);
  engine::Sprite& getSpriteNode() const;

 protected:
  void Init() override;
  void updateButtonStatus(STATUS_MAP status) override;

 private:
  std::string firstFrameName_;
};

// A picture for each status. A status without one shows that of UNTOUCH.
class clsSpriteButton : public clsButton {
 public:
  struct OCI {
    engine::Node* parent = nullptr;
    std::map<STATUS_MAP, std::string> ImgPath;
  };

  explicit clsSpriteButton(OCI oci) : clsButton({.parent = oci.parent}), imgPath_(std::move(oci.ImgPath)) {}

 protected:
  void Init() override;
  void updateButtonStatus(STATUS_MAP status) override;

 private:
  std::map<STATUS_MAP, std::string> imgPath_;
};

}  // namespace tormelix::MANUAL_BTN
