// The drag guide of the formation screen: two holes, over a unit of the list and over a cell of the grid, and a hand
// that slides from one to the other. Only a drag that begins on the unit reaches the screen, and only a drop that
// puts it on the lit cells takes the overlay down.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/object.h"
#include "engine/geometry.h"

namespace tormelix::GUIDE_TARGETS {
struct Formation;
}
namespace tormelix::engine {
class Node;
}

namespace tormelix::NEWBIE_DRAG_WIDGET {

inline constexpr int CLIPPING_START_NODE_TAG = 1001;
inline constexpr int CLIPPING_END_NODE_TAG = 1002;
inline constexpr int ARMATURE_PRESS_TAG = 1003;
inline constexpr int ARMATURE_TARGET_TAG = 1004;
inline constexpr int ARMATURE_DRAG_TAG = 1005;
inline constexpr int MASK_LAYER_TAG = 1006;
inline constexpr int ARMATURE_ARROW_TAG = 1007;
inline constexpr int NEWBIE_PROMPT_TAG = 1008;

class clsDragMaskWidget : public clsObject {
 public:
  struct OCI {
    // Told which cells count as taken, and that only a drag places a unit. Null: nobody is told.
    GUIDE_TARGETS::Formation* Parent = nullptr;
    engine::Size ParentSize;
    engine::Rect Start;
    engine::Rect End;
    std::function<void()> Callback = {};
    // The screen whose words the tap ring on the unit leaves readable.
    std::weak_ptr<const engine::Node> Screen = {};
  };

  explicit clsDragMaskWidget(OCI oci) : oci_(std::move(oci)) {}

  void SetBackgroundColor(engine::Color color) { backgroundColor_ = color; }
  void SetBackgroundOpacity(int opacity) { backgroundOpacity_ = opacity; }
  void SetTipText(std::optional<std::string> text) { tipText_ = std::move(text); }
  void SetTipDirectionVec(std::optional<std::array<double, 2>> offset) {
    tipDirectionVec_ = offset.value_or(std::array<double, 2>{-1, -1});
  }
  void SetIgnoreIndex(int index) { ignoreIndex_ = index; }
  void SetNotIgnoreIndex(int index) { notIgnoreIndex_ = index; }

  void DoDragMask();
  void SetTouchResponse(bool flag);
  bool testOrignalHit(engine::Vec2 world) const;
  bool testTargetHit(engine::Vec2 world) const;

 private:
  void OnRelease() override;
  // Whether a release there puts the unit on the lit cells.
  bool lands(engine::Vec2 release) const;
  void forgetLitCells() const;
  // Beside the source, as its direction says, but over nothing that the step speaks of.
  void placeBubble(engine::Node& bubble) const;

  OCI oci_;
  engine::Color backgroundColor_{0, 0, 0};
  int backgroundOpacity_ = 150;
  std::optional<std::string> tipText_;
  std::array<double, 2> tipDirectionVec_{-1, -1};
  std::optional<int> ignoreIndex_;
  std::optional<int> notIgnoreIndex_;
  std::shared_ptr<clsObject> bubble_;
  bool pressed_ = false;
};

std::shared_ptr<clsDragMaskWidget> Create(clsDragMaskWidget::OCI oci);

// Turns, scales and places the sliding hand so that its tip sweeps from one world point to the other.
void AimHand(engine::Node& hand, engine::Vec2 from, engine::Vec2 to);

// Takes the drag guide's pieces off the guide canvas.
void RemovePieces();

}  // namespace tormelix::NEWBIE_DRAG_WIDGET
