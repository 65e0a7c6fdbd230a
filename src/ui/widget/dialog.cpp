#include "ui/widget/dialog.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "core/const.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"

namespace tormelix::DIALOG {
namespace {

constexpr double kOvershoot = 1.1;
constexpr double kGrowSeconds = 0.15;
constexpr double kSettleSeconds = 0.05;
// The bar along the top of the screens that open bubbles (ui/common/top_bar.png), drawn over their maps: a bubble that
// reached under it would hide its first line there.
constexpr double kTopBarHeight = 76;
// The arrow keeps this far inside the frame's side, off its chamfer.
constexpr double kArrowInset = 24;
// What the bubble leaves whole it also leaves room round, so that a word does not touch its edge.
constexpr double kKeepMargin = 6;

double overlap(const engine::Rect& a, const engine::Rect& b) {
  const double width = std::min(a.Right(), b.Right()) - std::max(a.x, b.x);
  const double height = std::min(a.Top(), b.Top()) - std::max(a.y, b.y);
  return width > 0 && height > 0 ? width * height : 0;
}

engine::Rect grown(const engine::Rect& rect, double by) {
  return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

}  // namespace

void clsDialog::Init() {
  clsProto::Init();
  Assert(oci_.Parent && oci_.Content, "a bubble needs a parent and a content");
  SetCProto(GetDirector().Make());
  EnableNodeEvent(true);
  SetAutoRelease(true);
  AddTo(*oci_.Parent);
  SetPosition(oci_.Point);
  addTouchLayer();
  addFrame();
}

void clsDialog::OnRelease() {
  clsProto::OnRelease();
  RemoveFromParent();
}

void clsDialog::addTouchLayer() {
  const auto close = IfAlive(this, [this](engine::Touch&) { Show(false); });
  const auto layer = GetDirector().Make();
  layer->AddTouchListener({.moved = close, .ended = close});
  // Above the content, so that it also hears the touches that a button in there swallows.
  AddChild(layer, 1);
}

void clsDialog::addFrame() {
  const engine::NodePtr content = std::move(oci_.Content);
  const auto frame = GetDirector().Make<engine::Image>(oci_.Image);
  frame->SetName("frame");
  frame->SetSlice(engine::Insets::All(oci_.Border));
  frame->SetSize({oci_.Width.value_or(content->GetSize().width) + 2 * oci_.Border,
                  oci_.Height.value_or(content->GetSize().height) + 2 * oci_.Border});
  content->SetPosition(frame->GetSize().Center());
  frame->AddChild(content);

  const auto arrow = GetDirector().Make<engine::Sprite>(oci_.Arrows);
  arrow->SetName("arrow");
  arrow->SetAnchor({0.5, 0});

  keepOnScreen(*frame, *arrow);
  AddChild(frame);
  AddChild(arrow);
}

// Above the thing, or below it where the bar leaves no room above; beside it, left or right, where neither leaves what
// it should whole. Of these places, centred or slid along the thing as far as the arrow allows, the bubble takes the
// first that stays on the screen and covers the least of what it should leave whole.
PlaceBeside clsDialog::choosePlace(const OCI& oci, engine::Size frameSize, double tip, const ToLocal& toLocalPoint) {
  const engine::Vec2 low = toLocalPoint({0, 0});
  const engine::Vec2 high = toLocalPoint({CONST::VISIBLE_WIDTH(), CONST::VISIBLE_HEIGHT()});
  const engine::Vec2 half = frameSize.Center();
  const double reachAbove = oci.Reach, reachBelow = oci.ReachBelow.value_or(oci.Reach);
  const double reachSide = oci.ReachSide.value_or(oci.Reach);
  const double above = reachAbove + tip + half.y, below = -(reachBelow + tip + half.y);
  const double right = reachSide + tip + half.x, left = -right;
  const bool hangs = above + half.y > high.y - kTopBarHeight;

  const auto toLocal = [&](const engine::Rect& rect) {
    const engine::Vec2 from = toLocalPoint({rect.x, rect.y});
    const engine::Vec2 to = toLocalPoint({rect.Right(), rect.Top()});
    return engine::Rect{from.x, from.y, to.x - from.x, to.y - from.y};
  };
  std::vector<engine::Rect> keep;
  for (const engine::Rect& rect : oci.Keep) keep.push_back(grown(toLocal(rect), kKeepMargin));
  std::vector<std::vector<engine::Rect>> keepOneOf;
  for (const std::vector<engine::Rect>& stands : oci.KeepOneOf) {
    std::vector<engine::Rect>& local = keepOneOf.emplace_back();
    for (const engine::Rect& rect : stands) local.push_back(grown(toLocal(rect), kKeepMargin));
  }
  std::vector<engine::Rect> own;
  for (const engine::Rect& rect : oci.Own) own.push_back(toLocal(rect));
  const auto fits = [&](const engine::Rect& box) {
    return box.x >= low.x && box.Right() <= high.x && box.y >= low.y && box.Top() <= high.y - kTopBarHeight;
  };
  const auto leavesOwn = [&](const engine::Rect& box) {
    return std::ranges::none_of(own, [&](const engine::Rect& rect) { return overlap(box, rect) > 0; });
  };
  // Slid along one axis so that one side clears a thing to keep, while the arrow still meets the frame: first where
  // the screen's sides leave it, then the nearest slides.
  const auto slidesOf = [&](double lowest, double highest, double halfSize, auto startOf, auto endOf) {
    const double centred = std::min(std::max(0.0, lowest + halfSize), highest - halfSize);
    std::vector<double> slides = {centred};
    const double slack = std::max(0.0, halfSize - kArrowInset);
    const auto slideBy = [&](const engine::Rect& rect) {
      for (const double at : {endOf(rect) + halfSize, startOf(rect) - halfSize}) {
        if (std::abs(at) <= slack && at - halfSize >= lowest && at + halfSize <= highest) slides.push_back(at);
      }
    };
    for (const engine::Rect& rect : keep) slideBy(rect);
    for (const std::vector<engine::Rect>& stands : keepOneOf) std::ranges::for_each(stands, slideBy);
    std::stable_sort(slides.begin() + 1, slides.end(),
                     [&](double a, double b) { return std::abs(a - centred) < std::abs(b - centred); });
    return slides;
  };
  const std::vector<double> xSlides = slidesOf(
      low.x, high.x, half.x, [](const engine::Rect& r) { return r.x; },
      [](const engine::Rect& r) { return r.Right(); });
  std::vector<double> ySlides = slidesOf(
      low.y, high.y - kTopBarHeight, half.y, [](const engine::Rect& r) { return r.y; },
      [](const engine::Rect& r) { return r.Top(); });
  // Beside the thing the frame slides no further than its arrow reaches, even to stay on the screen.
  std::erase_if(ySlides, [&](double y) { return std::abs(y) > std::max(0.0, half.y - kArrowInset); });

  std::vector<PlaceBeside> places;
  for (const double y : hangs ? std::array{below, above} : std::array{above, below}) {
    const bool isAbove = y > 0;
    for (const double x : xSlides)
      places.push_back({{x, y}, {0, isAbove ? reachAbove : -reachBelow}, isAbove ? 0.0 : 180.0, {}});
  }
  for (const double x : {right, left}) {
    const bool isRight = x > 0;
    for (const double y : ySlides)
      places.push_back({{x, y}, {isRight ? reachSide : -reachSide, 0}, isRight ? 90.0 : 270.0, {}});
  }

  // What belongs to the thing stays whole wherever the screen leaves a place for that.
  const PlaceBeside* best = &places.front();
  std::optional<double> bestCover;
  for (const bool strict : {true, false}) {
    for (const PlaceBeside& place : places) {
      const engine::Rect box{place.centre.x - half.x, place.centre.y - half.y, 2 * half.x, 2 * half.y};
      if (!fits(box) || (strict && !leavesOwn(box))) continue;
      double cover = 0;
      for (const engine::Rect& rect : keep) cover += overlap(box, rect);
      for (const std::vector<engine::Rect>& stands : keepOneOf) {
        double least = std::numeric_limits<double>::infinity();
        for (const engine::Rect& rect : stands) least = std::min(least, overlap(box, rect));
        if (!stands.empty()) cover += least;
      }
      if (bestCover && cover >= *bestCover) continue;
      best = &place, bestCover = cover;
    }
    if (bestCover) break;
  }
  PlaceBeside chosen = *best;
  chosen.cover = bestCover;
  return chosen;
}

void clsDialog::keepOnScreen(engine::Node& frame, engine::Node& arrow) const {
  const PlaceBeside place = choosePlace(oci_, frame.GetSize(), arrow.GetSize().height,
                                        [this](engine::Vec2 point) { return GetCProto().ToLocal(point); });
  frame.SetPosition(place.centre);
  arrow.SetPosition(place.tip);
  arrow.SetRotation(place.rotation);
}

void clsDialog::Show(bool show) {
  using namespace engine::act;
  if (closing_ || IsReleased()) return;
  GetCProto().StopAllActions();
  if (show) {
    SetScale(0);
    Run(Sequence({ScaleTo(kGrowSeconds, kOvershoot), ScaleTo(kSettleSeconds, 1)}));
  } else {
    closing_ = true;
    Run(Sequence({ScaleTo(kSettleSeconds, kOvershoot), ScaleTo(kGrowSeconds, 0), Call([this] { Release(); })}));
  }
}

std::shared_ptr<clsDialog> OpenDialog(engine::Node& parent, engine::Vec2 point, engine::NodePtr content,
                                      std::optional<double> width, std::optional<double> height) {
  auto bubble = New<clsDialog>(
      {.Parent = &parent, .Point = point, .Content = std::move(content), .Width = width, .Height = height});
  bubble->Show(true);
  return bubble;
}

namespace {

clsDialog::OCI besideOci(engine::Node& parent, engine::Vec2 point, Beside beside, engine::NodePtr content) {
  return {.Parent = &parent,
          .Point = point,
          .Content = std::move(content),
          .Reach = beside.above,
          .ReachBelow = beside.below,
          .ReachSide = beside.side,
          .Keep = std::move(beside.keep),
          .KeepOneOf = std::move(beside.keepOneOf),
          .Own = std::move(beside.own)};
}

}  // namespace

std::shared_ptr<clsDialog> OpenDialogBeside(engine::Node& parent, engine::Vec2 point, Beside beside,
                                            engine::NodePtr content) {
  auto bubble = New<clsDialog>(besideOci(parent, point, std::move(beside), std::move(content)));
  bubble->Show(true);
  return bubble;
}

FrameBeside PlaceFrameBeside(engine::Node& parent, engine::Vec2 point, Beside beside, engine::Size content) {
  const clsDialog::OCI oci = besideOci(parent, point, std::move(beside), nullptr);
  const engine::Size frame{content.width + 2 * oci.Border, content.height + 2 * oci.Border};
  const double tip = GetDirector().Make<engine::Sprite>(oci.Arrows)->GetSize().height;
  const PlaceBeside place =
      clsDialog::choosePlace(oci, frame, tip, [&](engine::Vec2 at) { return parent.ToLocal(at) - point; });
  const engine::Vec2 low = parent.ToWorld(point + place.centre - frame.Center());
  const engine::Vec2 high = parent.ToWorld(point + place.centre + frame.Center());
  return {.frame = {low.x, low.y, high.x - low.x, high.y - low.y}, .cover = place.cover};
}

}  // namespace tormelix::DIALOG
