#include "ui/widget/dialog.h"

#include <algorithm>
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

void clsDialog::keepOnScreen(engine::Node& frame, engine::Node& arrow) const {
  const engine::Vec2 low = GetCProto().ToLocal({0, 0});
  const engine::Vec2 high = GetCProto().ToLocal({CONST::VISIBLE_WIDTH(), CONST::VISIBLE_HEIGHT()});
  const engine::Vec2 half = frame.GetSize().Center();
  const double x = std::min(std::max(0.0, low.x + half.x), high.x - half.x);
  const double y = oci_.Reach + arrow.GetSize().height + half.y;
  const bool hangs = y + half.y > high.y - kTopBarHeight;
  frame.SetPosition(x, hangs ? -y : y);
  arrow.SetPosition(0, hangs ? -oci_.Reach : oci_.Reach);
  arrow.SetRotation(hangs ? 180 : 0);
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

std::shared_ptr<clsDialog> OpenDialogBeside(engine::Node& parent, engine::Vec2 point, double reach,
                                            engine::NodePtr content) {
  auto bubble = New<clsDialog>({.Parent = &parent, .Point = point, .Content = std::move(content), .Reach = reach});
  bubble->Show(true);
  return bubble;
}

}  // namespace tormelix::DIALOG
