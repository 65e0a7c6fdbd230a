// A speech bubble that points at a place on a map. It stays on the screen, clear of the bar along its top, and goes
// with the next touch anywhere.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/proto.h"

namespace tormelix::DIALOG {

// Where the bubble stands about its point: its frame's centre, its arrow's tip and turn, and how much it covers of what
// it should leave whole, absent where no place stays on the screen.
struct PlaceBeside {
  engine::Vec2 centre;
  engine::Vec2 tip;
  double rotation;
  std::optional<double> cover;
};

class clsDialog : public PROTO::clsProto {
 public:
  struct OCI {
    engine::Node* Parent = nullptr;
    engine::Vec2 Point;
    // It is put at the centre of the frame, so anchor it at its own.
    engine::NodePtr Content;
    // Inside the frame; the content's when absent.
    std::optional<double> Width = {};
    std::optional<double> Height = {};
    // How far the thing at the point reaches up from it, and down when `ReachBelow` is absent: the bubble stands clear
    // of that.
    double Reach = 0;
    std::optional<double> ReachBelow = {};
    // How far it reaches to either side: the bubble beside it stands clear of that. `Reach` when absent.
    std::optional<double> ReachSide = {};
    // What the bubble leaves whole, in world coordinates, wherever the screen has room for that.
    std::vector<engine::Rect> Keep = {};
    // What may stand in one of several places, such as a name that can step to the other side of its thing: the
    // bubble leaves one of each whole, and counts what it covers of the one it covers least.
    std::vector<std::vector<engine::Rect>> KeepOneOf = {};
    // What belongs to the thing, such as its name, in world coordinates: the bubble never covers it where it can stand
    // elsewhere on the screen.
    std::vector<engine::Rect> Own = {};
    double Border = 5;
    std::string Image = "publish/ui/colonize/dialog.png";
    std::string Arrows = "publish/ui/colonize/arrows.png";
  };

  explicit clsDialog(OCI oci) : oci_(std::move(oci)) {}

  // Pops in; or pops out and releases the bubble, once however often it is asked.
  void Show(bool show);

  // From the screen's coordinates to the bubble's own.
  using ToLocal = std::function<engine::Vec2(engine::Vec2)>;
  // The place of a frame of that size whose arrow is that long.
  static PlaceBeside choosePlace(const OCI& oci, engine::Size frameSize, double tip, const ToLocal& toLocalPoint);

 private:
  void Init() override;
  void OnRelease() override;

  void addTouchLayer();
  void addFrame();
  void keepOnScreen(engine::Node& frame, engine::Node& arrow) const;

  OCI oci_;
  bool closing_ = false;
};

std::shared_ptr<clsDialog> OpenDialog(engine::Node& parent, engine::Vec2 point, engine::NodePtr content,
                                      std::optional<double> width = {}, std::optional<double> height = {});
// The bubble by a thing that reaches that far above, below and to either side of the point, where it leaves the thing
// in sight, and the things around it too where there is room.
struct Beside {
  double above = 0;
  double below = 0;
  double side = 0;
  std::vector<engine::Rect> keep;
  std::vector<std::vector<engine::Rect>> keepOneOf;
  std::vector<engine::Rect> own;
};
std::shared_ptr<clsDialog> OpenDialogBeside(engine::Node& parent, engine::Vec2 point, Beside beside,
                                            engine::NodePtr content);
// Where the frame of the bubble of a content that size would stand there, in world coordinates, and how much it would
// cover of what it should leave whole, absent where it finds no place on the screen.
struct FrameBeside {
  engine::Rect frame;
  std::optional<double> cover;
};
FrameBeside PlaceFrameBeside(engine::Node& parent, engine::Vec2 point, Beside beside, engine::Size content);

}  // namespace tormelix::DIALOG
