// The spotlight: the screen darkened but for one hole over the control that a guide step wants pressed, with a press
// effect, an arrow and the guide's bubble. Only a tap that begins and ends in the hole reaches the game.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "content/tables/newbie_guide_table.h"
#include "core/object.h"
#include "engine/node.h"
#include "screens/common/guide_targets.h"
#include "screens/guide/layer_tags.h"

namespace tormelix::UI_BASE {
class clsUIBase;
}

namespace tormelix::MASK_WIDGET {

// What a tap ring keeps clear of about a hole: the words of the screen, with the other buttons, whose captions may be
// drawn in their pictures; and the buttons within the hole smaller than it, on which it would take the tap.
struct RingSurroundings {
  std::vector<engine::Rect> words, inner;
};

// Attached to a tap ring whose whole size is another scale than 1, as the ring that marks a planet: the sizes that it
// tries are parts of that scale.
struct RingAtFull {
  double scale = 1;
};

// The pieces on the guide canvas; other guide code removes them by these tags.
inline constexpr int CLIPPING_NODE_TAG = 1001;
inline constexpr int MASK_LAYER_TAG = 1002;
inline constexpr int ARMATURE_PRESS_TAG = 1003;
inline constexpr int ARMATURE_ARROW_TAG = 1004;
inline constexpr int NEWBIE_PROMPT_TAG = 1005;
using GUIDE_LAYERS::NEW_ADD_MASK_LAYER;

inline constexpr std::string_view kDefaultStencil = "publish/ui/newbie/mask_2.png";

// What the bubble was last placed to leave in sight, attached to its node: what the step's line speaks of, the read
// first among it.
struct PlacedBeside {
  std::vector<GUIDE_TARGETS::KeptPiece> spoken, read;
};

class clsMaskWidget : public clsObject {
 public:
  struct OCI {
    // Only its size is used: the darkening covers that much of the canvas from its origin.
    engine::Size ParentSize;
    engine::Rect Hole;
    std::function<void()> Callback = {};
  };

  explicit clsMaskWidget(OCI oci) : oci_(std::move(oci)) {}

  void SetBackgroundColor(engine::Color color) { backgroundColor_ = color; }
  void SetBackgroundOpacity(int opacity) { backgroundOpacity_ = opacity; }
  void SetClippingStencilPath(std::string path) { clippingStencilPath_ = std::move(path); }
  void SetStencilWidget(engine::Node* widget) { stencilWidget_ = widget; }
  void SetMaskPath(std::optional<std::string> path) { maskPath_ = std::move(path); }
  void SetArrowDirection(std::optional<int> direction) { arrowDirection_ = direction; }
  void SetTipText(std::optional<std::string> text) { tipText_ = std::move(text); }
  // Absent: the bubble stands to the left of the hole.
  void SetTipDirectionVec(std::optional<std::array<double, 2>> offset) { tipDirectionVec_ = offset; }
  void SetButtonPath(std::optional<std::string> path) { buttonPath_ = std::move(path); }
  // What the step's line speaks of beside the control, which the bubble leaves in sight where it finds room, and of
  // those what the player reads, which it leaves in sight first.
  // Where the step only closes the screen, the bubble minds none of its words either.
  void SetBeside(std::vector<GUIDE_TARGETS::KeptPiece> spoken, std::vector<GUIDE_TARGETS::KeptPiece> read = {},
                 bool closing = false);
  // Where the tap ring finds the words that it leaves readable: the screen that holds the control, the control's own
  // and its neighbours', a label laid over it among them. Without one, the stencil widget's own.
  void SetLitIn(engine::Node& screen) { lit_ = engine::Share(screen); }
  void SetEventName(GuideStepRow step) { eventName_ = step; }
  const std::optional<GuideStepRow>& GetEventName() const { return eventName_; }

  // Puts the overlay up and installs the touch gate.
  void DoClipping();
  void SetTouchResponse(bool flag);
  // Borders count as inside.
  bool testHit(engine::Vec2 world) const;

  // Moves the hole, with the pieces around it, to where its control has gone.
  void MoveHole(const engine::Rect& hole);
  const engine::Rect& GetHole() const { return oci_.Hole; }
  // Places the arrow again where it has come to rest on a control other than the lit one, as when the screen beneath
  // has come to take touches since it was placed: once for each such control.
  void KeepArrowOffControls();
  // Places the tap ring again where what lies about it has changed since, as while its window comes in.
  void KeepRingClear();
  // Places the bubble again once the words of the screen beside the hole have changed, as they do while it comes in.
  void KeepBubbleOffWords();
  // While its control is hidden the overlay is too, and keeps no touch from the game.
  void SetStandingAside(bool aside);
  // Until a tap passes the hole, or other guide code takes the pieces down.
  bool IsUp() const;

 private:
  engine::NodePtr makeStencil() const;
  void fitStencil(engine::Node& stencil) const;
  void placeRing(engine::Node& ring);
  void placeArrow(engine::Node& arrow) const;
  void placeBubble(engine::Node& bubble) const;
  void addArrow(engine::Node& canvas);
  void settleArrow();
  void addBubble(engine::Node& canvas);
  void onPassed();

  OCI oci_;
  engine::Color backgroundColor_{0, 0, 0};
  int backgroundOpacity_ = 150;
  std::string clippingStencilPath_{kDefaultStencil};
  engine::Node* stencilWidget_ = nullptr;
  std::optional<std::string> maskPath_;
  std::optional<int> arrowDirection_ = 1;
  std::optional<std::string> tipText_;
  std::optional<std::array<double, 2>> tipDirectionVec_ = std::array<double, 2>{-10, 2};
  std::optional<std::string> buttonPath_;
  PlacedBeside beside_;
  // The boxes of beside_'s pieces.
  std::vector<engine::Rect> spokenBoxes_;
  bool closing_ = false;
  std::vector<engine::Rect> readBoxes_;
  // The words beside the hole when the bubble was last placed.
  mutable std::vector<engine::Rect> bubbleSaw_;
  // The lit control, or the screen that holds it.
  std::weak_ptr<engine::Node> lit_;
  // What the ring was last placed among.
  RingSurroundings ringSaw_;
  std::optional<GuideStepRow> eventName_;
  std::shared_ptr<clsObject> bubble_;
  bool pressed_ = false;
  // What the arrow was last placed again for resting on. It is settled once it has been placed with the screen's
  // controls taking touches.
  const engine::Node* arrowWasOn_ = nullptr;
  bool arrowSettled_ = true;
  bool standingAside_ = false;
  // The pieces that a move of the hole moves, and the gate's listener.
  std::weak_ptr<engine::Node> stencil_, clip_, press_, arrow_, bubbleNode_, gate_;
  std::weak_ptr<engine::TouchListener> gateListener_;
};

std::shared_ptr<clsMaskWidget> Create(clsMaskWidget::OCI oci);

// A layer that claims every touch and lets no control beneath it see a whole tap. Not yet attached.
engine::NodePtr CreateMaskLayer();

// The guide canvas of the running scene.
engine::Node& GuideCanvas();
// A looping effect that stands at its origin; TakeDown releases it with its node.
engine::NodePtr Effect(std::string_view armature, std::string_view clip, engine::Vec2 at = {}, double rotation = 0);
// The sizes that a tap ring tries, largest first, to keep clear of the words about it; failing all, it is drawn faint
// at kFaintRingSize.
inline constexpr std::array kRingSizes{1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3};
inline constexpr double kFaintRingSize = 0.5;
// Stands a tap ring in the hole, and sizes it, so that at every frame of its swell it stays whole on the screen, each
// word that the screen shows, in letters or in a picture of its lettering, and each other control of it, lies whole in
// its hollow or wholly beyond its reach, and it stands on no smaller button within the hole; where no place and size
// does, it is drawn small and faint at the middle. Without a screen, at the hole's middle. The hole and the words are
// on the screen: a ring held by a node that is drawn scaled, as a planet holds its own, stands in the hole all the
// same.
void PlaceRing(engine::Node& ring, const engine::Rect& hole, const engine::Node* screen);
void PlaceRing(engine::Node& ring, const engine::Rect& hole, const RingSurroundings& around);
RingSurroundings SurroundingsOf(const engine::Node& screen, const engine::Rect& hole);
// The boxes of the buttons of the screen drawn in pictures, of their own or held, other than those that hold the hole's
// middle or lie within it: their captions may be drawn in their pictures, so a ring treats each as words.
std::vector<engine::Rect> OtherControls(const engine::Node& screen, const engine::Rect& hole);
// Whether a ring there, of that hollow and reach, crosses the word: it lies neither whole in the hollow nor wholly
// beyond the reach.
bool RingCrosses(engine::Vec2 at, double hollow, double reach, const engine::Rect& word);
// Whether a ring there, of that reach, stays whole on the screen.
bool RingOnScreen(engine::Vec2 at, double reach);
// Stands an arrow at the side of the hole that is named (1 above, 2 right, 3 below, 4 left), pointing at the middle of
// that edge. Where it would leave the screen, rest on a control other than the lit one or on what is kept in sight, it
// slides along that edge, reaches a little into the hole, or points from another side; last, it rests on a control
// rather than on what is kept in sight, and tells that no place was clear. Any other side: unturned at the canvas's
// origin.
// Off the words given, too, where a place off the controls is.
bool PlaceArrow(engine::Node& arrow, const engine::Rect& hole, std::optional<int> direction,
                std::span<const engine::Rect> spoken = {}, std::span<const engine::Rect> words = {});
// The words that the screen shows, but for those of the hole: a pointer leaves them readable.
std::vector<engine::Rect> WordsBeside(const engine::Node& screen, const engine::Rect& hole);
// Those and the other controls with pictures, whose captions may be drawn in them: what a bubble hides least of. Words
// and pictures about the middle of one of the other holes, as a drag's target cell, are the guide's own as well. The
// guide places its bubbles by this, and the driver's check judges them by it.
std::vector<engine::Rect> WordsAndPicturesBeside(const engine::Node& screen, const engine::Rect& hole,
                                                 std::span<const engine::Rect> others = {});
// Whether each of those words and pictures stands where one of the others did, its middle within a unit of it: one that
// swells and shrinks in place, as a button that beckons, or that shows a new count in the same place, has not moved,
// nor have the words on such a picture, which swell with it.
bool StandWhereTheyWere(std::span<const engine::Rect> now, std::span<const engine::Rect> were);
// The first control other than the lit one, which holds the hole's middle, that a touch on some point of the arrow's
// body would reach.
const engine::Node* ControlUnder(const engine::Node& arrow, const engine::Rect& hole);
// The words that the screen shows over the area, the area's own among them.
std::vector<engine::Rect> WordsOver(const engine::Node& screen, const engine::Rect& area);
// Where an effect's figure at rest stands on the canvas.
engine::Rect EffectFigure(const engine::Node& effect);
// The size of an effect's figure at rest.
engine::Size EffectSize(const engine::Node& effect);
// Moves an effect so that its figure's lower-left corner stands at the point, turned about that corner.
void StandByCorner(engine::Node& effect, engine::Vec2 corner);
// Removes a piece of the guide canvas, or of any node, with its listeners and its effect.
void TakeDown(engine::Node& parent, int tag);
void TakeDown(engine::NodePtr& piece);
// A layer of the visible screen's size, not yet attached.
engine::NodePtr ScreenLayer();
// Takes the spotlight's pieces off the guide canvas, whichever mask put them there.
void RemovePieces();

}  // namespace tormelix::MASK_WIDGET
