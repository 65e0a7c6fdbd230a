#include "screens/guide/drag_mask_widget.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>
#include <vector>
#include "core/const.h"

#include "engine/director.h"
#include "engine/shapes.h"
#include "engine/skeleton.h"
#include "engine/skeleton_data.h"
#include "engine/sprite.h"
#include "screens/common/guide_targets.h"
#include "screens/guide/mask_widget.h"
#include "screens/guide/prompt_widget.h"
#include "ui/armature.h"

namespace tormelix::NEWBIE_DRAG_WIDGET {
namespace {

constexpr int kClippingZ = 10, kEffectZ = 11, kArrowZ = 12, kGateZ = 100;
// The bone whose tip sweeps, and the clip in which it does.
constexpr std::string_view kHandBone = "hand", kSlideClip = "play2";
// Between the bubble and what it makes way for.
constexpr double kBubbleGap = 10;

engine::NodePtr darkenAllBut(const engine::Rect& hole, engine::Size size, engine::Color color) {
  engine::Director& director = GetDirector();
  auto stencil = director.Make<engine::Sprite>(MASK_WIDGET::kDefaultStencil);
  const engine::Size own = stencil->GetSize();
  stencil->SetAnchor({0, 0});
  stencil->SetScale(own.width > 0 ? hole.width / own.width : 1, own.height > 0 ? hole.height / own.height : 1);
  stencil->SetPosition(hole.x, hole.y);
  auto shade = director.Make<engine::ColorLayer>(color);
  shade->SetSize(size);
  auto clip = director.Make<engine::StencilClip>(std::move(stencil), true);
  clip->SetSize(size);
  clip->AddChild(std::move(shade));
  return clip;
}

bool contains(const engine::Rect& rect, engine::Vec2 point) {
  return rect.x <= point.x && point.x <= rect.Right() && rect.y <= point.y && point.y <= rect.Top();
}

}  // namespace

void AimHand(engine::Node& hand, engine::Vec2 from, engine::Vec2 to) {
  const auto* effect = hand.FindAttached<std::shared_ptr<ARMATURE::clsArmature>>();
  if (!effect) return;
  const engine::Skeleton& figure = (*effect)->GetSkeleton();
  const engine::SkeletonData& data = *figure.GetData();
  const std::optional<size_t> tip = data.FindBone(kHandBone);
  const engine::SkeletonData::Animation* clip = data.FindAnimation(kSlideClip);
  if (!tip || !clip) return;
  // Where the tip sets off and comes to rest, in the hand's own space, before it is turned, scaled and placed.
  const auto ownPlace = [&](int frame) {
    return hand.ToLocal(figure.ToWorld(data.Sample(*tip, clip, frame).position));
  };
  const engine::Vec2 start = ownPlace(0), own = ownPlace(clip->duration - 1) - start, wanted = to - from;
  const double ownLength = std::hypot(own.x, own.y), length = std::hypot(wanted.x, wanted.y);
  double turn = 0, scale = 1;
  if (ownLength > 0 && length > 0) {
    // Rotation is clockwise, and an angle is taken over the whole turn, so that a sweep to the left stays one.
    turn = std::atan2(own.y, own.x) - std::atan2(wanted.y, wanted.x);
    scale = length / ownLength;
  }
  hand.SetRotation(turn * 180 / std::numbers::pi);
  hand.SetScale(scale);
  const double cos = std::cos(turn), sin = std::sin(turn);
  hand.SetPosition(from - engine::Vec2{start.x * cos + start.y * sin, -start.x * sin + start.y * cos} * scale);
}

void RemovePieces() {
  engine::Node& canvas = MASK_WIDGET::GuideCanvas();
  for (const int tag : {MASK_LAYER_TAG, CLIPPING_START_NODE_TAG, CLIPPING_END_NODE_TAG, ARMATURE_PRESS_TAG,
                        ARMATURE_ARROW_TAG, NEWBIE_PROMPT_TAG, ARMATURE_DRAG_TAG, ARMATURE_TARGET_TAG}) {
    MASK_WIDGET::TakeDown(canvas, tag);
  }
}

bool clsDragMaskWidget::testOrignalHit(engine::Vec2 world) const { return contains(oci_.Start, world); }
bool clsDragMaskWidget::testTargetHit(engine::Vec2 world) const { return contains(oci_.End, world); }

bool clsDragMaskWidget::lands(engine::Vec2 release) const {
  return testTargetHit(release) && (!oci_.Parent || oci_.Parent->LandsOn(oci_.End));
}

void clsDragMaskWidget::DoDragMask() {
  engine::Node& canvas = MASK_WIDGET::GuideCanvas();
  const engine::Color shade{backgroundColor_.r, backgroundColor_.g, backgroundColor_.b,
                            static_cast<uint8_t>(backgroundOpacity_)};
  canvas.AddChild(darkenAllBut(oci_.Start, oci_.ParentSize, shade), kClippingZ, CLIPPING_START_NODE_TAG);
  canvas.AddChild(darkenAllBut(oci_.End, oci_.ParentSize, shade), kClippingZ, CLIPPING_END_NODE_TAG);
  const engine::Rect& from = oci_.Start;
  const engine::Rect& to = oci_.End;
  const auto screen = oci_.Screen.lock();
  const engine::NodePtr press = MASK_WIDGET::Effect("newbie_press", "play1");
  MASK_WIDGET::PlaceRing(*press, from, screen.get());
  canvas.AddChild(press, kEffectZ, ARMATURE_PRESS_TAG);
  // The arrow and the hand leave the unit's words, such as its level, and its neighbours' readable where they find
  // room.
  const engine::Rect around{from.x - from.width, from.y - from.height, 3 * from.width, 3 * from.height};
  const std::vector<engine::Rect> words =
                                      screen ? MASK_WIDGET::WordsOver(*screen, around) : std::vector<engine::Rect>{},
                                  own = screen ? MASK_WIDGET::WordsOver(*screen, from) : std::vector<engine::Rect>{};
  const auto onWords = [](const engine::Node& effect, const std::vector<engine::Rect>& words) {
    const engine::Rect figure = MASK_WIDGET::EffectFigure(effect);
    return std::ranges::any_of(words, [&figure](const engine::Rect& word) { return figure.Overlaps(word); });
  };
  const engine::NodePtr arrow = MASK_WIDGET::Effect("newbie_arrow", "play1");
  const auto [aw, ah] = MASK_WIDGET::EffectSize(*arrow);
  // Over the unit's own strip, pointing down at the press: above it, it would rest on the unit before it in the list.
  const auto overStrip = [&] {
    arrow->SetRotation(0);
    MASK_WIDGET::StandByCorner(*arrow, {from.Center().x - aw / 2, from.Top() - ah});
  };
  overStrip();
  // Nor does it stand on the words beside the strip, such as the screen's hint.
  const std::vector<engine::Rect> beside =
      screen ? MASK_WIDGET::WordsBeside(*screen, from) : std::vector<engine::Rect>{};
  if ((onWords(*arrow, own) || onWords(*arrow, beside)) && !MASK_WIDGET::PlaceArrow(*arrow, from, 1, own, beside)) {
    overStrip();
  }
  canvas.AddChild(arrow, kArrowZ, ARMATURE_ARROW_TAG);
  // The frame is drawn for one square cell: it is stretched over the lit cells, however many and whichever way, so
  // that it rims them and no neighbour.
  const engine::NodePtr glow = MASK_WIDGET::Effect("ui_getnew", "play1", to.Center());
  if (const auto* effect = glow->FindAttached<std::shared_ptr<ARMATURE::clsArmature>>()) {
    const engine::Rect box = (*effect)->GetSkeleton().GetBox();
    const double scaleX = box.width > 0 ? to.width / box.width : 1,
                 scaleY = box.height > 0 ? to.height / box.height : 1;
    glow->SetScale(scaleX, scaleY);
    glow->SetPosition(to.x - box.x * scaleX, to.y - box.y * scaleY);
  }
  canvas.AddChild(glow, kEffectZ, ARMATURE_TARGET_TAG);
  // The hand sets off from the point of the unit nearest its middle where, at rest, it covers none of those words; else
  // none of the unit's own.
  const engine::NodePtr hand = MASK_WIDGET::Effect("newbie_slide", kSlideClip);
  std::optional<engine::Vec2> best;
  for (const std::vector<engine::Rect>* kept : {&words, &own}) {
    double bestDistance = HUGE_VAL;
    constexpr double kStep = 4;
    for (double y = from.y; y <= from.Top(); y += kStep) {
      for (double x = from.x; x <= from.Right(); x += kStep) {
        const double distance = std::hypot(x - from.Center().x, y - from.Center().y);
        if (distance >= bestDistance) continue;
        AimHand(*hand, {x, y}, to.Center());
        if (!onWords(*hand, *kept)) best = {x, y}, bestDistance = distance;
      }
    }
    if (best) break;
  }
  AimHand(*hand, best.value_or(from.Center()), to.Center());
  canvas.AddChild(hand, kEffectZ, ARMATURE_DRAG_TAG);
  if (tipText_) {
    bubble_ = NEWBIE_PROMPT_WIDGET::PutUp(canvas, *tipText_, NEWBIE_PROMPT_TAG,
                                          [this](engine::Node& node) { placeBubble(node); });
  }
  SetTouchResponse(true);
}

void clsDragMaskWidget::placeBubble(engine::Node& bubble) const {
  // Clear of the unit to drag, of the cells to drop it on and of the units already standing, which its line may name,
  // and of the arrow, which may stand beside the unit.
  std::vector<engine::Rect> spots{oci_.Start, oci_.End};
  if (oci_.Parent) std::ranges::copy(oci_.Parent->StandingUnits(), std::back_inserter(spots));
  if (const engine::Node* arrow = MASK_WIDGET::GuideCanvas().FindChildByTag(ARMATURE_ARROW_TAG)) {
    spots.push_back(MASK_WIDGET::EffectFigure(*arrow));
  }
  const engine::Size size = bubble.GetSize();
  const engine::Vec2 at{oci_.Start.x + tipDirectionVec_[0] * oci_.Start.width,
                        oci_.Start.y + tipDirectionVec_[1] * oci_.Start.height};
  // Where it meets some of them, it first tries the least move up or down, just past those it meets, so that it stays
  // by the grid's side from which its line was written.
  const auto meets = [&](engine::Vec2 corner) {
    const engine::Rect box{corner.x, corner.y, size.width, size.height};
    std::vector<engine::Rect> met;
    std::ranges::copy_if(spots, std::back_inserter(met),
                         [&box](const engine::Rect& spot) { return box.Overlaps(spot); });
    return met;
  };
  const auto fits = [&](engine::Vec2 corner) {
    return corner.x >= 0 && corner.y >= 0 && corner.x + size.width <= CONST::VISIBLE_WIDTH() &&
           corner.y + size.height <= CONST::VISIBLE_HEIGHT() && meets(corner).empty();
  };
  engine::Vec2 place = at;
  if (const std::vector<engine::Rect> met = meets(at); !met.empty()) {
    double low = INFINITY, high = -INFINITY;
    for (const engine::Rect& spot : met) low = std::min(low, spot.y), high = std::max(high, spot.Top());
    const engine::Vec2 above{at.x, high + kBubbleGap}, below{at.x, low - kBubbleGap - size.height};
    const bool upFirst = std::abs(above.y - at.y) <= std::abs(below.y - at.y);
    for (const engine::Vec2 nudged : {upFirst ? above : below, upFirst ? below : above}) {
      if (fits(nudged)) {
        place = nudged;
        break;
      }
    }
  }
  // Otherwise, or off the screen, it stands beside them all; and by them, over as few of the screen's other words as it
  // can.
  const auto screen = oci_.Screen.lock();
  const std::vector<engine::Rect> words =
      screen ? MASK_WIDGET::WordsAndPicturesBeside(*screen, oci_.Start, {&oci_.End, 1}) : std::vector<engine::Rect>{};
  NEWBIE_PROMPT_WIDGET::Place(bubble, place, spots, {}, {}, words);
}

void clsDragMaskWidget::SetTouchResponse(bool flag) {
  if (!flag) return;
  if (oci_.Parent) oci_.Parent->SetInfoButtonClickable(false);
  auto gate = MASK_WIDGET::ScreenLayer();
  // The gate keeps the widget for as long as it stands: whoever takes it down lets both go.
  const auto self = Ref(this);
  gate->AddTouchListener({
      .began =
          [self](engine::Touch& touch) {
            const auto& drag = self;
            if (!IsAlive(drag) || !drag->testOrignalHit(touch.position)) {
              touch.Stop();
              return false;
            }
            drag->pressed_ = true;
            if (GUIDE_TARGETS::Formation* panel = drag->oci_.Parent) {
              panel->SetLitCells(drag->oci_.End);
              if (drag->ignoreIndex_) panel->SetIndexTaken(*drag->ignoreIndex_, true);
              if (drag->notIgnoreIndex_) panel->SetIndexTaken(*drag->notIgnoreIndex_, false);
            }
            return true;
          },
      .ended =
          [self](engine::Touch& touch) {
            const auto& drag = self;
            if (!IsAlive(drag) || !std::exchange(drag->pressed_, false)) return;
            // The panel has answered where the unit lands, from the last move; later drags are the player's own.
            drag->forgetLitCells();
            // The step is done only once the unit stands on the lit cells. A drop that the panel would refuse, or
            // would place elsewhere, is kept from it: the unit goes back to the list, and the hand stays to show the
            // way again.
            if (!drag->lands(touch.position)) {
              touch.Stop();
              return;
            }
            if (drag->bubble_) ReleaseAndReset(drag->bubble_);
            RemovePieces();
            if (drag->oci_.Callback) {
              drag->oci_.Callback();
              touch.Stop();
            }
          },
      .cancelled =
          [self](engine::Touch&) {
            if (IsAlive(self) && std::exchange(self->pressed_, false)) self->forgetLitCells();
          },
  });
  MASK_WIDGET::GuideCanvas().AddChild(std::move(gate), kGateZ, MASK_LAYER_TAG);
}

void clsDragMaskWidget::forgetLitCells() const {
  if (oci_.Parent) oci_.Parent->SetLitCells(std::nullopt);
}

void clsDragMaskWidget::OnRelease() {
  if (bubble_) ReleaseAndReset(bubble_);
  clsObject::OnRelease();
}

std::shared_ptr<clsDragMaskWidget> Create(clsDragMaskWidget::OCI oci) { return New<clsDragMaskWidget>(std::move(oci)); }

}  // namespace tormelix::NEWBIE_DRAG_WIDGET
