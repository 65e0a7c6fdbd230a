/*
 * Shows one formation as a button, coloured or grey by its status, and adds a description to the
 * window's container while the button is held. Button and description take the name, the colour
 * and the effect text from the same detail row. Holding also has the window highlight what relates
 * to the formation, and letting go undoes both.
 */
#include "screens/battle/info/zhenlie_button.h"

#include "battle/skill/skill.h"

namespace tormelix::ZHENLIE_WINDOW {
namespace {

constexpr engine::Color kInactiveColor{180, 180, 180};

const ZhenlieDetail& rowOf(int zhenlieId) { return ZHENLIE::GetDetailInfo().At(zhenlieId); }

}  // namespace

void ShowZhenlieName(engine::Widget& label, int zhenlieId) {
  label.SetText(rowOf(zhenlieId).Name);
  label.SetColor(ZHENLIE::GetColorByLevel(rowOf(zhenlieId).Level));
}

std::string GetZhenlieEffect(int zhenlieId) { return SKILL::GetDesc(rowOf(zhenlieId).SkillId, 1); }

clsZhenlieDesc::clsZhenlieDesc(int zhenlieTypeId, ZHENLIE::ZhenlieStatus status)
    : clsUIBase({.jsonPath = "publish/ui_fight_zhenlie_desc.json"}),
      zhenlieTypeId_(zhenlieTypeId),
      status_(std::move(status)) {}

void clsZhenlieDesc::Init() {
  clsUIBase::Init();
  ShowZhenlieName(Child("title"), zhenlieTypeId_);
  SetLabelText("value", GetZhenlieEffect(zhenlieTypeId_));
  SetLabelText("condition", ZHENLIE::GetStatusCondition(zhenlieTypeId_, status_));
}

void clsZhenlieDesc::OnRelease() {
  clsUIBase::OnRelease();
  // The description hangs in the window's container and not under the button, so it takes itself
  // out of its parent.
  RemoveFromParent();
}

clsZhenlieButton::clsZhenlieButton(OCI oci)
    : clsUIBase({.jsonPath = "publish/ui_fight_zhenlie_button.json"}), oci_(std::move(oci)) {}

void clsZhenlieButton::Init() {
  clsUIBase::Init();
  SetGray(!ZHENLIE::IsStatusActivated(oci_.Status));
  SetHoldCb(
      "btn_title", [this] { showDesc(); }, [this] { hideDesc(); });
}

void clsZhenlieButton::OnRelease() {
  // A button can be released in the middle of a hold, before hideDesc has run. The description is
  // no child of the button, so it is released here as well.
  ReleaseAndReset(desc_);
  clsUIBase::OnRelease();
}

void clsZhenlieButton::SetGray(bool gray) {
  // This sets the colour of the level, so the grey has to follow it. The same call gives the
  // level's colour back when `gray` is false.
  ShowZhenlieName(Child("btn_title.title"), oci_.ZhenlieTypeId);
  if (gray) SetColor("btn_title.title", kInactiveColor);
  UI_BASE::SetCNodeGray(Child("btn_title.frame"), gray);
  SetVisible("btn_title.active", !gray);
}

void clsZhenlieButton::showDesc() {
  desc_ = New<clsZhenlieDesc>(oci_.ZhenlieTypeId, oci_.Status);
  desc_->AddTo(oci_.Container);
  oci_.Window.HighlightRelated(oci_.ZhenlieTypeId, true);
}

void clsZhenlieButton::hideDesc() {
  ReleaseAndReset(desc_);
  oci_.Window.HighlightRelated(oci_.ZhenlieTypeId, false);
}

}  // namespace tormelix::ZHENLIE_WINDOW
