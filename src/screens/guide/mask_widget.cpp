#include "screens/guide/mask_widget.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>

#include "content/tables/guide_steps.h"
#include "core/const.h"
#include "core/hook.h"
#include "core/timer.h"
#include "engine/director.h"
#include "engine/shapes.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widget.h"
#include "player/user.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/guide_targets.h"
#include "screens/guide/prompt_widget.h"
#include "ui/armature.h"
#include "ui/scene.h"
#include "ui/ui_base.h"
#include "ui/window/window_base.h"

namespace tormelix::MASK_WIDGET {
namespace {

namespace HookType = HOOK::HookType;

constexpr double kRingPollSeconds = 1.0 / 30;
constexpr int kClippingZ = 10, kPressZ = 11, kArrowZ = 12, kGateZ = 100, kBlockZ = 10;

// The trial's gate buttons, whose holes take the shape of their gates.
constexpr std::string_view kStarSkillCard = "bg.HeroInfoView.gd_1.img.btn_x1012";
constexpr std::string_view kTrialGates[] = {"map.btn_z", "map.btn_r", "map.btn_c", "map.btn_s", "map.btn_x"};

// The sniper's tap leaves the formation blocked, until the step after his placing takes the block away. The star-up
// lesson has no step between its tap and its result window to block the hero window after: the request's loading
// mask holds the window meanwhile, and a block would stay there for good if the star-up were refused.
void blockAfter(const std::optional<GuideStepRow>& step) {
  if (step != GUIDE_STEP::ArrangeJujishou_6) return;
  if (const auto screen = GUIDE_ANCHORS::Find(GUIDE_TARGETS::Formation::kLayout)) {
    screen->GetCProto().AddChild(CreateMaskLayer(), kBlockZ, NEW_ADD_MASK_LAYER);
  }
}

}  // namespace

engine::Node& GuideCanvas() { return SCENE::GetRunningScene()->Canvas(SCENE::CANVAS_NEWBIE_MASK); }

engine::NodePtr Effect(std::string_view armature, std::string_view clip, engine::Vec2 at, double rotation) {
  const auto effect = ARMATURE::Create(armature);
  effect->Play({.name = clip});
  const engine::NodePtr node = effect->GetNode();
  node->SetPosition(at);
  node->SetRotation(rotation);
  node->Attached<std::shared_ptr<ARMATURE::clsArmature>>() = effect;
  return node;
}

namespace {
engine::Rect effectBox(const engine::Node& effect) {
  const auto* armature = effect.FindAttached<std::shared_ptr<ARMATURE::clsArmature>>();
  return armature ? (*armature)->GetSkeleton().GetBox() : engine::Rect{};
}
}  // namespace

engine::Rect EffectFigure(const engine::Node& effect) { return effect.GetTransformToWorld().Bounds(effectBox(effect)); }

engine::Size EffectSize(const engine::Node& effect) {
  const engine::Rect box = effectBox(effect);
  return {box.width, box.height};
}

void StandByCorner(engine::Node& effect, engine::Vec2 corner) {
  const engine::Rect box = effectBox(effect);
  // Rotation is clockwise: the corner's place in the effect's own space, turned as the effect is.
  const double turn = effect.GetRotation() * std::numbers::pi / 180;
  const double cos = std::cos(turn), sin = std::sin(turn);
  effect.SetPosition(corner.x - (box.x * cos + box.y * sin), corner.y - (-box.x * sin + box.y * cos));
}

void TakeDown(engine::NodePtr& piece) {
  if (!piece) return;
  piece->RemoveTouchListeners();
  if (auto* effect = piece->FindAttached<std::shared_ptr<ARMATURE::clsArmature>>()) ReleaseAndReset(*effect);
  piece->RemoveFromParent();
  piece.reset();
}

void TakeDown(engine::Node& parent, int tag) {
  if (engine::Node* piece = parent.FindChildByTag(tag)) {
    engine::NodePtr shared = engine::Share(*piece);
    TakeDown(shared);
  }
}

engine::NodePtr ScreenLayer() {
  auto layer = GetDirector().Make<engine::Node>();
  layer->SetSize({CONST::VISIBLE_WIDTH(), CONST::VISIBLE_HEIGHT()});
  return layer;
}

void RemovePieces() {
  engine::Node& canvas = GuideCanvas();
  for (const int tag : {MASK_LAYER_TAG, CLIPPING_NODE_TAG, ARMATURE_PRESS_TAG, ARMATURE_ARROW_TAG, NEWBIE_PROMPT_TAG}) {
    TakeDown(canvas, tag);
  }
}

engine::NodePtr CreateMaskLayer() {
  auto layer = ScreenLayer();
  layer->AddTouchListener({.began = [](engine::Touch&) { return true; },
                           .moved = [](engine::Touch& touch) { touch.Stop(); },
                           .ended = [](engine::Touch& touch) { touch.Stop(); },
                           .swallows = true});
  return layer;
}

bool clsMaskWidget::testHit(engine::Vec2 world) const {
  const engine::Rect& hole = oci_.Hole;
  return hole.x <= world.x && world.x <= hole.Right() && hole.y <= world.y && world.y <= hole.Top();
}

engine::NodePtr clsMaskWidget::makeStencil() const {
  engine::Director& director = GetDirector();
  engine::NodePtr stencil;
  if (stencilWidget_) {
    stencil = stencilWidget_->Clone();
    stencil->SetRotation(0);
  } else {
    stencil = director.Make<engine::Sprite>(clippingStencilPath_);
  }
  if (maskPath_) stencil = director.Make<engine::Sprite>(*maskPath_);
  if (buttonPath_ && std::ranges::find(kTrialGates, *buttonPath_) != std::end(kTrialGates)) {
    // The shape of the trial map's first open gate, by its zone's letter.
    const auto screen = GUIDE_ANCHORS::Find(GUIDE_TARGETS::TrialMap::kLayout);
    const auto* map = dynamic_cast<const GUIDE_TARGETS::TrialMap*>(screen.get());
    if (map && !map->GetOpenTrialGate().empty() && map->GetOpenTrialGate().front().size() > 4) {
      stencil = director.Make<engine::Sprite>(
          fmt::format("publish/ui/newbie/mask_sl_{}.png", map->GetOpenTrialGate().front()[4]));
    }
  }
  stencil->SetAnchor({0, 0});
  fitStencil(*stencil);
  return stencil;
}

void clsMaskWidget::fitStencil(engine::Node& stencil) const {
  const engine::Size own = stencil.GetSize();
  stencil.SetScale(own.width > 0 ? oci_.Hole.width / own.width : 1, own.height > 0 ? oci_.Hole.height / own.height : 1);
  stencil.SetPosition(oci_.Hole.x, oci_.Hole.y);
}

void clsMaskWidget::DoClipping() {
  engine::Node& canvas = GuideCanvas();
  engine::Director& director = GetDirector();
  const auto shade = director.Make<engine::ColorLayer>(engine::Color{
      backgroundColor_.r, backgroundColor_.g, backgroundColor_.b, static_cast<uint8_t>(backgroundOpacity_)});
  shade->SetSize(oci_.ParentSize);
  const engine::NodePtr stencil = makeStencil();
  const auto clip = director.Make<engine::StencilClip>(stencil, true);
  clip->SetSize(oci_.ParentSize);
  clip->AddChild(shade);
  stencil_ = stencil;
  clip_ = clip;
  if (buttonPath_ == kStarSkillCard) {
    // The card itself answers the tap, not its upgrade button.
    if (auto* window = dynamic_cast<GUIDE_TARGETS::SummonWindow*>(WINDOW_BASE::GetActivedWindow().get())) {
      window->setAddSkillEnable();
    }
  }
  canvas.AddChild(clip, kClippingZ, CLIPPING_NODE_TAG);

  SetTouchResponse(true);
  if (stencilWidget_ && lit_.expired()) lit_ = engine::Share(*stencilWidget_);
  const engine::NodePtr press = Effect("newbie_press", "play1");
  placeRing(*press);
  canvas.AddChild(press, kPressZ, ARMATURE_PRESS_TAG);
  press_ = press;
  // The screen beneath may still be coming in, its controls moving and their words with them.
  auto timer = std::make_shared<TIMER::TimerKey>();
  *timer = TIMER::ObjCallFre(this, kRingPollSeconds, [this, timer] {
    if (!IsUp()) return TIMER::ObjRemoveTimer(this, *timer);
    if (standingAside_) return;
    KeepRingClear();
    KeepBubbleOffWords();
  });
  addArrow(canvas);
  if (tipText_) addBubble(canvas);
}

namespace {
constexpr double kSlack = 1;

bool isWithin(const engine::Rect& box, const engine::Rect& hole) {
  return box.x >= hole.x - kSlack && box.Right() <= hole.Right() + kSlack && box.y >= hole.y - kSlack &&
         box.Top() <= hole.Top() + kSlack;
}

// Under the node, every word that it shows, in letters or in a picture of its own lettering, and the buttons within the
// hole that are smaller than it.
void measure(const engine::Node& node, const engine::Rect& hole, std::vector<engine::Rect>& words,
             std::vector<engine::Rect>& inner) {
  if (!node.IsShown()) return;
  if (const auto* widget = dynamic_cast<const engine::Widget*>(&node)) {
    if (const engine::Rect ink = widget->GetInkBounds(); ink.width > 0) {
      words.push_back(widget->GetTransformToWorld().Bounds(ink));
    }
    if (UI_BASE::IsPictureOfWords(widget->GetImageFile())) words.push_back(widget->GetWorldBounds());
    if (const engine::Rect box = widget->GetWorldBounds();
        widget->IsTouchable() && isWithin(box, hole) && box.width * box.height < hole.width * hole.height / 2) {
      inner.push_back(box);
    }
  }
  for (const auto& child : node.GetChildren()) measure(*child, hole, words, inner);
}

// The ring swells out from the tap point. Over its play it draws across a band between the hollow of its picture at its
// smallest and the picture's edge at its widest, here in the picture's own measures: a square of 120 whose circle
// leaves a hollow of 49.5 and reaches 54.5, swelling from 1.1 to 1.6 times that.
constexpr double kRingHollow = 49.5 * 1.1, kRingReach = 54.5 * 1.6;
// Where no place and size down to the smallest keeps every word clear, the ring is drawn this faint, so that it reads
// as the tap on the control and not as a mark on the words that it crosses.
constexpr int kFaintRing = 90;
}  // namespace

namespace {
// A button drawn in a picture of its own, or in pictures that it holds, as an item's cell: the player reads it by them.
bool isPictured(const engine::Button& button) {
  if (button.GetImageSize().width > 0) return true;
  return std::ranges::any_of(button.GetChildren(), [](const auto& child) {
    const auto* picture = dynamic_cast<const engine::Widget*>(child.get());
    return picture && child->IsShown() && picture->GetImageSize().width > 0;
  });
}
}  // namespace

std::vector<engine::Rect> OtherControls(const engine::Node& node, const engine::Rect& hole) {
  std::vector<engine::Rect> others;
  const auto walk = [&](const auto& self, const engine::Node& at) -> void {
    if (!at.IsShown()) return;
    if (const auto* button = dynamic_cast<const engine::Button*>(&at); button && isPictured(*button)) {
      if (const engine::Rect box = button->GetWorldBounds(); !box.Contains(hole.Center()) && !isWithin(box, hole)) {
        others.push_back(box);
      }
    }
    for (const auto& child : at.GetChildren()) self(self, *child);
  };
  walk(walk, node);
  return others;
}

RingSurroundings SurroundingsOf(const engine::Node& screen, const engine::Rect& hole) {
  RingSurroundings around;
  measure(screen, hole, around.words, around.inner);
  std::ranges::copy(OtherControls(screen, hole), std::back_inserter(around.words));
  return around;
}

bool RingCrosses(engine::Vec2 at, double hollow, double reach, const engine::Rect& word) {
  const double farthest =
      std::hypot(std::max(at.x - word.x, word.Right() - at.x), std::max(at.y - word.y, word.Top() - at.y));
  const double nearest = std::hypot(std::max({0.0, word.x - at.x, at.x - word.Right()}),
                                    std::max({0.0, word.y - at.y, at.y - word.Top()}));
  return farthest >= hollow && nearest <= reach;
}

bool RingOnScreen(engine::Vec2 at, double reach) {
  return at.x - reach >= -kSlack && at.y - reach >= -kSlack && at.x + reach <= CONST::VISIBLE_WIDTH() + kSlack &&
         at.y + reach <= CONST::VISIBLE_HEIGHT() + kSlack;
}

// The ring stays whole on the screen, as a ring cut by its edge reads as something else. Each word on the screen either
// lies whole in the ring's hollow, or wholly beyond its reach, at every frame: the lit
// control's own, and its neighbours', and the other controls beside it, whose captions may be drawn in their pictures.
// A button's label fits the hollow about its middle; a card's name beside its picture does not, and the ring then
// stands at the point of the hole nearest its middle that keeps clear of every word, and of a button within it that
// would take the tap, its middle well within the hole; failing that, smaller. A control of no words, on a screen of
// none near it, keeps it at its middle at full size; one where no place and size keeps every word clear keeps it at
// its middle, at half its size and faint.
void PlaceRing(engine::Node& ring, const engine::Rect& hole, const engine::Node* screen) {
  PlaceRing(ring, hole, screen ? SurroundingsOf(*screen, hole) : RingSurroundings{});
}

void PlaceRing(engine::Node& ring, const engine::Rect& hole, const RingSurroundings& around) {
  const auto& [words, inner] = around;
  // The hole and the words are measured on the screen; the ring stands in what holds it, as a planet holds its ring,
  // drawn at that one's scale, and its sizes are parts of its whole size.
  const engine::Node* holder = ring.GetParent();
  const auto* atFull = ring.FindAttached<RingAtFull>();
  const double full = atFull ? atFull->scale : 1;
  double unit = full;
  for (const engine::Node* up = holder; up; up = up->GetParent()) unit *= up->GetScale().x;
  const auto stand = [&](engine::Vec2 at, double scale) {
    ring.SetScale(full * scale);
    ring.SetPosition(holder ? holder->ToLocal(at) : at);
  };
  const auto readable = [&](engine::Vec2 at, double scale) {
    const double hollow = kRingHollow * unit * scale, reach = kRingReach * unit * scale;
    return RingOnScreen(at, reach) &&
           std::ranges::none_of(words, [&](const engine::Rect& box) { return RingCrosses(at, hollow, reach, box); }) &&
           std::ranges::none_of(inner, [&at](const engine::Rect& box) { return box.Contains(at); });
  };
  const engine::Vec2 middle = hole.Center();
  stand(middle, 1);
  ring.SetOpacity(255);
  if (readable(middle, 1)) return;
  constexpr double kStep = 4;
  for (const double scale : kRingSizes) {
    // Its middle stays as far from each edge of the hole as its hollow is wide, where the hole leaves room: a ring at
    // the edge of a control reads as a mark on what lies beside it.
    const double insetX = std::min(kRingHollow * unit * scale, hole.width / 2),
                 insetY = std::min(kRingHollow * unit * scale, hole.height / 2);
    std::optional<engine::Vec2> best;
    double bestDistance = HUGE_VAL;
    for (double y = hole.y + insetY; y <= hole.Top() - insetY + 1e-6; y += kStep) {
      for (double x = hole.x + insetX; x <= hole.Right() - insetX + 1e-6; x += kStep) {
        const double distance = std::hypot(x - middle.x, y - middle.y);
        if (distance < bestDistance && readable({x, y}, scale)) best = {x, y}, bestDistance = distance;
      }
    }
    if (best) {
      stand(*best, scale);
      return;
    }
  }
  stand(middle, kFaintRingSize);
  ring.SetOpacity(kFaintRing);
}

void clsMaskWidget::placeRing(engine::Node& ring) {
  const auto lit = lit_.lock();
  ringSaw_ = lit ? SurroundingsOf(*lit, oci_.Hole) : RingSurroundings{};
  PlaceRing(ring, oci_.Hole, ringSaw_);
}

void clsMaskWidget::KeepRingClear() {
  const auto press = press_.lock();
  const auto lit = lit_.lock();
  if (!press || !lit) return;
  if (const RingSurroundings around = SurroundingsOf(*lit, oci_.Hole);
      around.words != ringSaw_.words || around.inner != ringSaw_.inner) {
    placeRing(*press);
  }
}

void clsMaskWidget::KeepBubbleOffWords() {
  const auto bubble = bubbleNode_.lock();
  const auto lit = lit_.lock();
  if (!bubble || !lit || closing_) return;
  const std::vector<engine::Rect> words = WordsAndPicturesBeside(*lit, oci_.Hole);
  if (words == bubbleSaw_) return;
  // Words that have moved make it look again, and so does any change that comes under it, a swell in place too.
  const engine::Rect box = bubble->GetWorldBounds();
  const bool changedUnder = std::ranges::any_of(words, [&](const engine::Rect& word) {
    return word.Overlaps(box) && std::ranges::find(bubbleSaw_, word) == bubbleSaw_.end();
  });
  if (changedUnder || !StandWhereTheyWere(words, bubbleSaw_)) placeBubble(*bubble);
}

bool StandWhereTheyWere(std::span<const engine::Rect> now, std::span<const engine::Rect> were) {
  if (now.size() != were.size()) return false;
  if (std::ranges::equal(now, were)) return true;
  const auto near = [](engine::Vec2 a, engine::Vec2 b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) <= kSlack * kSlack;
  };
  // Those whose middle stands where one stood; of them, those that have swollen or shrunk there.
  std::vector<engine::Rect> swelling;
  std::vector<engine::Vec2> moved;
  const auto match = [&](std::span<const engine::Rect> these, std::span<const engine::Rect> those) {
    for (const engine::Rect& word : these) {
      const auto stood =
          std::ranges::find_if(those, [&](const engine::Rect& other) { return near(word.Center(), other.Center()); });
      if (stood == those.end()) {
        moved.push_back(word.Center());
      } else if (*stood != word) {
        swelling.push_back(word);
      }
    }
  };
  match(now, were);
  match(were, now);
  // The words on a picture that swells in place swell with it, about its middle rather than their own.
  return std::ranges::all_of(moved, [&swelling](engine::Vec2 middle) {
    return std::ranges::any_of(swelling, [middle](const engine::Rect& picture) { return picture.Contains(middle); });
  });
}

void clsMaskWidget::addArrow(engine::Node& canvas) {
  if (arrowDirection_ == 0) return;
  const engine::NodePtr arrow = Effect("newbie_arrow", "play1");
  placeArrow(*arrow);
  canvas.AddChild(arrow, kArrowZ, ARMATURE_ARROW_TAG);
  arrow_ = arrow;
  if (!GetDirector().GetStage().IsInTransition()) return;
  // While its scene comes in no control takes a touch, so the arrow cannot tell yet which one it would rest on: it
  // waits unseen, and is placed once the screen is in, before it is first drawn.
  arrowSettled_ = false;
  arrow->SetVisible(false);
  if (const auto clip = clip_.lock()) {
    const auto listener = GetDirector().Make();
    listener->SetNoticeHandler(IfAlive(this, [this](engine::Notice notice) {
      if (notice == engine::Notice::TransitionFinished) settleArrow();
    }));
    clip->AddChild(listener);
  }
}

void clsMaskWidget::settleArrow() {
  const auto arrow = arrow_.lock();
  if (arrowSettled_ || !arrow) return;
  arrowSettled_ = true;
  placeArrow(*arrow);
  if (const auto bubble = bubbleNode_.lock()) placeBubble(*bubble);
  arrow->SetVisible(!standingAside_);
}

bool PlaceArrow(engine::Node& arrow, const engine::Rect& hole, std::optional<int> direction,
                std::span<const engine::Rect> spoken, std::span<const engine::Rect> words) {
  // The arrow points down at rest. It stands on the side of the hole that is named, its tip on the middle of that edge:
  // any farther off, it would rest on what lies beside the control, or leave the screen.
  const auto [aw, ah] = EffectSize(arrow);
  const auto standOn = [&](int side, double along, double reach) {
    engine::Vec2 corner;
    double rotation = 0;
    switch (side) {
      case 1: corner = {hole.Center().x - aw / 2 + along, hole.Top() - reach}; break;
      case 2: corner = {hole.Right() - reach, hole.Center().y + aw / 2 + along}, rotation = 90; break;
      case 3: corner = {hole.Center().x + aw / 2 + along, hole.y + reach}, rotation = 180; break;
      case 4: corner = {hole.x + reach, hole.Center().y - aw / 2 + along}, rotation = 270; break;
      default: break;  // Unrotated at the canvas's origin.
    }
    arrow.SetRotation(rotation);
    StandByCorner(arrow, corner);
  };
  const int named = direction.value_or(-1);
  standOn(named, 0, 0);
  if (named < 1 || named > 4) return true;
  // Off every control but the lit one and off the words of the screen beside the hole where it can be, as it first
  // tries; else off the controls; else at least off what is kept in sight.
  bool offControls = true, offWords = !words.empty();
  const auto clear = [&] {
    const engine::Rect figure = arrow.GetTransformToWorld().Bounds(effectBox(arrow));
    const bool onScreen = figure.x >= -kSlack && figure.y >= -kSlack &&
                          figure.Right() <= CONST::VISIBLE_WIDTH() + kSlack &&
                          figure.Top() <= CONST::VISIBLE_HEIGHT() + kSlack;
    const auto onIt = [&figure](const engine::Rect& kept) { return figure.Overlaps(kept); };
    return onScreen && std::ranges::none_of(spoken, onIt) && (!offWords || std::ranges::none_of(words, onIt)) &&
           (!offControls || !ControlUnder(arrow, hole));
  };
  if (clear()) return true;
  // Where that would rest it on something else, it slides along that edge, its tip still on the hole; then it reaches
  // into the hole, by at most a third of its length; and last it points from another side.
  const auto tries = [&](int side) {
    const double edge = side == 1 || side == 3 ? hole.width : hole.height;
    for (double reach = 0; reach <= ah / 3; reach += 4) {
      for (double along = 0; along <= edge / 2; along += 4) {
        for (const double shift : {along, -along}) {
          standOn(side, shift, reach);
          if (clear()) return true;
        }
      }
    }
    return false;
  };
  const int opposite = (named + 1) % 4 + 1;
  const bool anyWords = offWords;
  for (const auto& [strict, readable] : {std::pair{true, true}, {true, false}, {false, false}}) {
    if (readable && !anyWords) continue;
    offControls = strict, offWords = readable;
    for (const int side : {named, opposite, named % 4 + 1, opposite % 4 + 1}) {
      if (tries(side)) return true;
    }
  }
  standOn(named, 0, 0);
  return false;
}

const engine::Node* ControlUnder(const engine::Node& arrow, const engine::Rect& hole) {
  const engine::Rect box = effectBox(arrow);
  for (const double along : {0.0, 0.25, 0.5, 0.75, 1.0}) {
    const engine::Vec2 point = arrow.ToWorld({box.Center().x, box.y + along * box.height});
    for (const engine::Node* hearer : GetDirector().GetInput().NodesAt(point)) {
      const engine::Node* up = hearer;
      while (up && up != &GuideCanvas()) up = up->GetParent();
      if (up || !dynamic_cast<const engine::Widget*>(hearer)) continue;
      if (!hearer->GetWorldBounds().Contains(hole.Center())) return hearer;
      break;
    }
  }
  return nullptr;
}

void clsMaskWidget::placeArrow(engine::Node& arrow) const {
  const auto lit = lit_.lock();
  PlaceArrow(arrow, oci_.Hole, arrowDirection_, spokenBoxes_,
             lit ? WordsBeside(*lit, oci_.Hole) : std::vector<engine::Rect>{});
}

std::vector<engine::Rect> WordsBeside(const engine::Node& screen, const engine::Rect& hole) {
  std::vector<engine::Rect> words = WordsOver(screen, {0, 0, CONST::VISIBLE_WIDTH(), CONST::VISIBLE_HEIGHT()});
  std::erase_if(words, [&hole](const engine::Rect& word) { return hole.Contains(word.Center()); });
  return words;
}

std::vector<engine::Rect> WordsAndPicturesBeside(const engine::Node& screen, const engine::Rect& hole,
                                                 std::span<const engine::Rect> others) {
  std::vector<engine::Rect> words = WordsBeside(screen, hole);
  std::ranges::copy(OtherControls(screen, hole), std::back_inserter(words));
  std::erase_if(words, [others](const engine::Rect& word) {
    return std::ranges::any_of(others, [&word](const engine::Rect& other) { return other.Contains(word.Center()); });
  });
  return words;
}

std::vector<engine::Rect> WordsOver(const engine::Node& screen, const engine::Rect& area) {
  std::vector<engine::Rect> words, inner;
  measure(screen, area, words, inner);
  std::erase_if(words, [&area](const engine::Rect& word) { return !word.Overlaps(area); });
  return words;
}

void clsMaskWidget::KeepArrowOffControls() {
  const auto arrow = arrow_.lock();
  const engine::Node* under = arrow ? ControlUnder(*arrow, oci_.Hole) : nullptr;
  if (!under || under == arrowWasOn_) return;
  arrowWasOn_ = under;
  const engine::Rect was = arrow->GetTransformToWorld().Bounds(effectBox(*arrow));
  placeArrow(*arrow);
  // Where the arrow has found no other place, as over the turning star map's planets, the bubble has no cause to move.
  if (arrow->GetTransformToWorld().Bounds(effectBox(*arrow)) == was) return;
  if (const auto bubble = bubbleNode_.lock()) placeBubble(*bubble);
}

void clsMaskWidget::SetBeside(std::vector<GUIDE_TARGETS::KeptPiece> spoken, std::vector<GUIDE_TARGETS::KeptPiece> read,
                              bool closing) {
  const auto boxesOf = [](const std::vector<GUIDE_TARGETS::KeptPiece>& pieces) {
    std::vector<engine::Rect> boxes;
    std::ranges::transform(pieces, std::back_inserter(boxes), &GUIDE_TARGETS::KeptPiece::box);
    return boxes;
  };
  spokenBoxes_ = boxesOf(spoken);
  readBoxes_ = boxesOf(read);
  closing_ = closing;
  beside_ = {.spoken = std::move(spoken), .read = std::move(read)};
}

void clsMaskWidget::addBubble(engine::Node& canvas) {
  const auto bubble = NEWBIE_PROMPT_WIDGET::PutUp(canvas, *tipText_, NEWBIE_PROMPT_TAG,
                                                  [this](engine::Node& node) { placeBubble(node); });
  bubble_ = bubble;
  bubbleNode_ = engine::Share(bubble->GetCProto());
}

void clsMaskWidget::placeBubble(engine::Node& node) const {
  const engine::Rect& hole = oci_.Hole;
  // Without an offset the bubble stands to the left of the hole, level with it. The offset is in the hole's own
  // measures, so on a small hole it may not clear it: the bubble then makes way.
  const engine::Vec2 at =
      tipDirectionVec_
          ? engine::Vec2{hole.x + (*tipDirectionVec_)[0] * hole.width, hole.y + (*tipDirectionVec_)[1] * hole.height}
          : engine::Vec2{hole.x - node.GetSize().width - 20, hole.Center().y - node.GetSize().height / 2};
  // The bubble makes way for the arrow as for the hole, so that nothing hides what points at the hole.
  std::vector<engine::Rect> pieces{hole};
  if (const auto arrow = arrow_.lock()) pieces.push_back(arrow->GetTransformToWorld().Bounds(effectBox(*arrow)));
  // After what the line speaks of, it hides as little as it can of what else the screen says.
  const auto lit = lit_.lock();
  bubbleSaw_ = lit && !closing_ ? WordsAndPicturesBeside(*lit, hole) : std::vector<engine::Rect>{};
  NEWBIE_PROMPT_WIDGET::Place(node, at, pieces, spokenBoxes_, readBoxes_, bubbleSaw_);
  node.Attached<PlacedBeside>() = beside_;
}

void clsMaskWidget::MoveHole(const engine::Rect& hole) {
  oci_.Hole = hole;
  if (const auto stencil = stencil_.lock()) fitStencil(*stencil);
  if (const auto press = press_.lock()) placeRing(*press);
  if (const auto arrow = arrow_.lock()) placeArrow(*arrow);
  if (const auto bubble = bubbleNode_.lock()) placeBubble(*bubble);
}

void clsMaskWidget::SetStandingAside(bool aside) {
  standingAside_ = aside;
  for (const auto& piece : {clip_.lock(), press_.lock(), bubbleNode_.lock()}) {
    if (piece) piece->SetVisible(!aside);
  }
  if (const auto arrow = arrow_.lock()) arrow->SetVisible(!aside && arrowSettled_);
  if (const auto listener = gateListener_.lock()) listener->enabled = !aside;
  if (aside) pressed_ = false;
}

bool clsMaskWidget::IsUp() const {
  const auto gate = gate_.lock();
  return gate && gate->GetParent();
}

void clsMaskWidget::SetTouchResponse(bool flag) {
  if (!flag) return;
  auto gate = ScreenLayer();
  // The gate keeps the widget for as long as it stands: whoever takes it down lets both go.
  const auto self = Ref(this);
  gateListener_ = gate->AddTouchListener({
      .began =
          [self](engine::Touch& touch) {
            const auto& mask = self;
            mask->pressed_ = mask->testHit(touch.position);
            if (!mask->pressed_) touch.Stop();
            return true;
          },
      .moved = [](engine::Touch& touch) { touch.Stop(); },
      .ended =
          [self](engine::Touch& touch) {
            const auto& mask = self;
            if (!std::exchange(mask->pressed_, false) || !mask->testHit(touch.position)) {
              touch.Stop();
              return;
            }
            const bool hasCallback = static_cast<bool>(mask->oci_.Callback);
            mask->onPassed();
            if (hasCallback) touch.Stop();
          },
  });
  gate_ = gate;
  GuideCanvas().AddChild(std::move(gate), kGateZ, MASK_LAYER_TAG);
}

// The hook goes before the release reaches the control beneath, so the guide has moved on when the control acts.
void clsMaskWidget::onPassed() {
  blockAfter(eventName_);
  if (bubble_) ReleaseAndReset(bubble_);
  RemovePieces();
  if (oci_.Callback) oci_.Callback();
  const USER::clsUser& user = USER::GetPlayer();
  if (user.IsInBattleEvent()) {
    HOOK::DoHook(HookType::NewbieBattleNext);
  } else if (!user.IsFinishedNewbie()) {
    HOOK::DoHook(HookType::NewbieNotFirstBattleClick);
  }
}

std::shared_ptr<clsMaskWidget> Create(clsMaskWidget::OCI oci) { return New<clsMaskWidget>(std::move(oci)); }

}  // namespace tormelix::MASK_WIDGET
