/*
 * Draws one planet as a button with a small text panel, and passes taps on to whoever set the
 * callback. The setters keep the stored value and the layout in step, so Init runs the
 * constructor's values through them. The text panel can be slid sideways after Init has noted its
 * resting x, and the glow is built when first played.
 */
#include "screens/ladder/planet.h"

#include <algorithm>
#include <limits>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "screens/ladder/tian_ti.h"
#include "ui/armature.h"

namespace tormelix::PLANET {
namespace {

constexpr double kEffectScale = 2;

}  // namespace

clsWidget::clsWidget(int rank, std::string name, bool isInfoVisible)
    : clsUIBase({.jsonPath = "publish/ui_tian_ti_player.json"}),
      rank_(rank),
      name_(std::move(name)),
      isInfoVisible_(isInfoVisible) {}

void clsWidget::Init() {
  clsUIBase::Init();
  // Read before anything slides the panel, because KeepInfoWithin measures each shift from here.
  infoX_ = Child("info_panel").GetPosition().x;
  SetName(name_);
  SetRank(rank_);
  SetVisible("info_panel", false);
  if (isInfoVisible_) SetIsInfoVisible(true);
  SetBtnClickedCB("btn_star", [this] {
    // The callback is read at the tap, so it may be set or replaced after Init; an empty one
    // ignores the tap.
    if (clickCb_) clickCb_(*this);
  });
}

void clsWidget::OnRelease() {
  RemoveEffect();
  clickCb_ = nullptr;
  clsUIBase::OnRelease();
}

void clsWidget::SetName(std::string name) {
  name_ = std::move(name);
  SetLabelText("info_panel.name", name_);
}

void clsWidget::SetRank(int rank) {
  rank_ = rank;
  SetLabelText("info_panel.ranking", "第{}名", rank);
  auto& button = Child<engine::Button>("btn_star");
  const std::string& icon = TIAN_TI::GetStarIconByRank(rank);
  button.SetImage(icon);
  button.SetPressedImage(icon);
  button.SetDimmedImage(icon);
}

void clsWidget::SetIsInfoVisible(bool visible) {
  isInfoVisible_ = visible;
  SetVisible("info_panel", visible);
}

void clsWidget::SetTouchEnabled(bool enabled) { GetBtnStarWidget().SetTouchable(enabled); }

engine::Widget& clsWidget::GetBtnStarWidget() const { return Child("btn_star"); }

engine::NodePtr clsWidget::GetNameNode() const { return Child<engine::Node>("info_panel").shared_from_this(); }

void clsWidget::KeepInfoWithin(double left, double right) {
  engine::Node& info = Child("info_panel");
  // Back to the resting place first, so that repeated calls do not add up their shifts.
  info.SetPosition({infoX_, info.GetPosition().y});
  // The room that the two texts take in the world, and the world's length of one unit of the planet.
  double low = std::numeric_limits<double>::infinity();
  double high = -low;
  double unit = 1;
  for (const char* path : {"info_panel.name", "info_panel.ranking"}) {
    const auto& label = Child<engine::Label>(path);
    // An empty label has no width to divide by. If both are skipped, high stays at minus infinity
    // and the panel rests.
    if (label.GetSize().width <= 0) continue;
    const engine::Rect box = label.GetWorldBounds();
    unit = box.width / label.GetSize().width;
    // Half the drawn text, capped at the label's own width and taken from the label's middle.
    const double half = std::min(label.GetTextSize().width, label.GetSize().width) / 2 * unit;
    low = std::min(low, box.x + box.width / 2 - half);
    high = std::max(high, box.x + box.width / 2 + half);
  }
  // Names wholly beyond the edge belong to planets out of sight, and stay there.
  if (high <= left || low >= right) return;
  // With left 0, low -30 and unit 0.5, the shift is 30 in the world and 60 in the planet's units.
  // If the text overruns both edges, the left one wins.
  const double shift = low < left ? left - low : high > right ? right - high : 0;
  info.SetPosition({infoX_ + shift / unit, info.GetPosition().y});
}

void clsWidget::PlayEffect() {
  // Built once and kept through StopEffect; after RemoveEffect the next call builds it again.
  if (!effect_) {
    effect_ = ARMATURE::Create("tianti_own");
    effect_->GetNode()->SetScale(kEffectScale);
    effect_->GetNode()->SetPosition(GetBtnStarWidget().GetPosition());
    GetCProto().AddChild(effect_->GetNode(), -1);
  }
  effect_->Play({.name = "play1"});
}

void clsWidget::StopEffect() {
  if (effect_) effect_->Stop();
}

void clsWidget::RemoveEffect() {
  if (!effect_) return;
  effect_->GetNode()->RemoveFromParent();
  ReleaseAndReset(effect_);
}

std::shared_ptr<clsWidget> Create(int rank, std::string name, bool isInfoVisible) {
  return New<clsWidget>(rank, std::move(name), isInfoVisible);
}

}  // namespace tormelix::PLANET
