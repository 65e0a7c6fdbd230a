/*
 * Builds one node, hangs a scrolling picture on it for each entry of the list, and releases those
 * pictures before the base class cleans up.
 */
#include "screens/ruins/background.h"

#include <utility>

#include "engine/director.h"
#include "ui/widget/auto_scroll_bg.h"

namespace tormelix::BACKGROUND {

std::vector<Drift> DefaultImgList() {
  return {{"publish/ui/black_hole/bg_sky.png", 10, 20}, {"publish/ui/black_hole/bg_star.png", 15, 30}};
}

void clsBackground::Init() {
  clsProto::Init();
  SetCProto(GetDirector().Make());
  for (const Drift& drift : imgList_) {
    const auto background = AUTO_SCROLL_BG::Create(drift.image);
    background->SetVelocity(drift.vx, drift.vy);
    background->AddTo(GetCProto());
    drifts_.push_back(background);
  }
}

void clsBackground::OnRelease() {
  for (const auto& drift : std::exchange(drifts_, {})) drift->Release();
  clsProto::OnRelease();
}

// Only a missing list brings the default sky; a list that is given but empty is kept and draws no
// picture.
std::shared_ptr<clsBackground> Create(std::optional<std::vector<Drift>> imgList) {
  return New<clsBackground>(imgList ? std::move(*imgList) : DefaultImgList());
}

}  // namespace tormelix::BACKGROUND
