#include "ui/widget/dialog.h"

#include <algorithm>
#include <array>
#include <cmath>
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

// Above the thing, or below it where the bar leaves no room above. Of the places beside it, above and below, centred
// or slid aside as far as the arrow allows, the bubble takes the first that stays on the screen and covers the least of
// what it should leave whole.
void clsDialog::keepOnScreen(engine::Node& frame, engine::Node& arrow) const {
  const engine::Vec2 low = GetCProto().ToLocal({0, 0});
  const engine::Vec2 high = GetCProto().ToLocal({CONST::VISIBLE_WIDTH(), CONST::VISIBLE_HEIGHT()});
  const engine::Vec2 half = frame.GetSize().Center();
  const double centred = std::min(std::max(0.0, low.x + half.x), high.x - half.x);
  const double above = oci_.Reach + arrow.GetSize().height + half.y;
  const double below = -(oci_.ReachBelow.value_or(oci_.Reach) + arrow.GetSize().height + half.y);
  const bool hangs = above + half.y > high.y - kTopBarHeight;

  std::vector<engine::Rect> keep;
  for (const engine::Rect& rect : oci_.Keep) {
    const engine::Vec2 from = GetCProto().ToLocal({rect.x, rect.y});
    const engine::Vec2 to = GetCProto().ToLocal({rect.Right(), rect.Top()});
    keep.push_back(grown({from.x, from.y, to.x - from.x, to.y - from.y}, kKeepMargin));
  }
  // Slid so that one side clears a thing to keep, while the arrow still meets the frame.
  std::vector<double> slides = {centred};
  const double slack = std::max(0.0, half.x - kArrowInset);
  for (const engine::Rect& rect : keep) {
    for (const double x : {rect.Right() + half.x, rect.x - half.x}) {
      if (std::abs(x) <= slack && x - half.x >= low.x && x + half.x <= high.x) slides.push_back(x);
    }
  }
  std::stable_sort(slides.begin() + 1, slides.end(),
                   [&](double a, double b) { return std::abs(a - centred) < std::abs(b - centred); });

  double bestX = centred, bestY = hangs ? below : above;
  std::optional<double> bestCover;
  for (const double y : hangs ? std::array{below, above} : std::array{above, below}) {
    for (const double x : slides) {
      const engine::Rect box{x - half.x, y - half.y, 2 * half.x, 2 * half.y};
      if (box.y < low.y || box.Top() > high.y - kTopBarHeight) continue;
      double cover = 0;
      for (const engine::Rect& rect : keep) cover += overlap(box, rect);
      if (bestCover && cover >= *bestCover) continue;
      bestX = x, bestY = y, bestCover = cover;
    }
  }
  const bool isAbove = bestY > 0;
  frame.SetPosition(bestX, bestY);
  arrow.SetPosition(0, isAbove ? oci_.Reach : -oci_.ReachBelow.value_or(oci_.Reach));
  arrow.SetRotation(isAbove ? 0 : 180);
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

std::shared_ptr<clsDialog> OpenDialogBeside(engine::Node& parent, engine::Vec2 point, Beside beside,
                                            engine::NodePtr content) {
  auto bubble = New<clsDialog>({.Parent = &parent,
                                .Point = point,
                                .Content = std::move(content),
                                .Reach = beside.above,
                                .ReachBelow = beside.below,
                                .Keep = std::move(beside.keep)});
  bubble->Show(true);
  return bubble;
}

}  // namespace tormelix::DIALOG
