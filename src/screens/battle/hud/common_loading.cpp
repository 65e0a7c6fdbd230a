/*
 * Covers a loading screen with a picture, a caption, a random tip and a bar that the loader moves
 * step by step. Init creates the bar with the step count as its divider, and AddProgress adds to
 * the progress the bar itself holds, so it must not run before Init or after release.
 */
#include "screens/battle/hud/common_loading.h"

#include <cmath>

#include "content/tables/notice_table.h"
#include "core/import.h"
#include "core/random.h"
#include "ui/widget/loading_bar.h"

namespace tormelix::COMMON_LOADING {
namespace {

std::string formatPercent(double progress, double divider) {
  // Rounds to tenths of a percent, then drops the tenth: 2 of 3 steps give 667 and show 66%. A
  // divider of zero shows 0%.
  const int64_t tenths = divider > 0 ? std::llround(progress * 1000 / divider) : 0;
  return fmt::format("{}%", tenths / 10);
}

}  // namespace

clsCommonLoadingLayer::clsCommonLoadingLayer(OCI oci)
    : clsUIBase({.jsonPath = "publish/ui_common_loading.json"}), oci_(std::move(oci)) {}

void clsCommonLoadingLayer::Init() {
  clsUIBase::Init();
  if (!oci_.BackgroundImage.empty()) SetImage("map", oci_.BackgroundImage);
  centreBackground();
  SetLabelText("map.update_panel.caption", oci_.Text);
  showTip();

  loadingBar_ = LOADINGBAR::Create(&Child<engine::ProgressBar>("map.update_panel.progressbar_bg.progressbar"),
                                   &Child("map.update_panel.percent"), formatPercent);
  loadingBar_->SetDivider(oci_.Count);
  loadingBar_->UpdateProgress(0);
}

// A picture keeps its own size, as it does in the battle that follows, so the panel moves to stay on the screen.
void clsCommonLoadingLayer::centreBackground() {
  engine::Widget& map = Child("map");
  engine::Widget& panel = Child("map.update_panel");
  // Taken before the resize, which can change where a local position lands; converted back
  // afterwards, it keeps the panel in place.
  const engine::Vec2 place = map.ToWorld(panel.GetPosition());
  map.SetSize(map.GetImageSize());
  panel.SetPosition(map.ToLocal(place));
}

// Not drawn from the battle's generator: a tip must never change the battle's course.
void clsCommonLoadingLayer::showTip() {
  const auto& tips = GImport<NoticeTable>().Notice;
  if (tips.empty()) return;
  const NoticeRow* tip = tips.Find(RandomInt(1, static_cast<int>(tips.size())));
  // A draw that finds no row, or a row without a text, leaves the label as it was.
  if (tip && tip->Desc) SetLabelText("map.update_panel.text", *tip->Desc);
}

void clsCommonLoadingLayer::OnRelease() {
  // The bar works on this layer's widgets, so it goes before the base class releases.
  ReleaseAndReset(loadingBar_);
  clsUIBase::OnRelease();
}

void clsCommonLoadingLayer::AddProgress(int steps) { loadingBar_->UpdateProgress(loadingBar_->GetProgress() + steps); }

void clsCommonLoadingLayer::Dispose() {
  RemoveFromParent();
  Release();
}

std::shared_ptr<clsCommonLoadingLayer> Create(int count, std::string backgroundImage, std::string text) {
  return New<clsCommonLoadingLayer>(
      {.Count = count, .BackgroundImage = std::move(backgroundImage), .Text = std::move(text)});
}

}  // namespace tormelix::COMMON_LOADING
